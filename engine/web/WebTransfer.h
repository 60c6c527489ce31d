// What a web request's worker runs: the request as sent, the outcome it reports, and the local-file transfer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/web/WebRequest.h"
#include "engine/web/WebTransferControl.h"

namespace Engine::Detail {

// A copy of the request fields taken at send time, so the worker never reads the request object.
struct WebRequestSpec {
    std::string url;
    std::string method;
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<uint8_t> body;
    std::string contentType;
    int timeoutSeconds = 0;
};

struct WebTransferOutcome {
    WebRequest::Result result = WebRequest::Result::ConnectionError;
    std::string error;
    long responseCode = 0;
    std::map<std::string, std::string> headers;
};

// Receives the body: the expected length (when known) once, then the bytes; false stops the transfer.
struct WebBodySink {
    std::function<void(uint64_t)> length;
    std::function<bool(const uint8_t*, size_t)> data;
};

// Whether text begins with a lower-case ASCII prefix, in any letter case (URL schemes).
bool StartsWithNoCase(const std::string& text, const char* prefix);

// The filesystem path a file:// or jar:file:// URL names; nothing for any other URL.
std::optional<std::string> LocalPathOfUrl(const std::string& url);

// Reads the file in chunks, looking for a stop between them.
WebTransferOutcome TransferLocalFile(const WebRequestSpec& spec, const std::string& path, const WebBodySink& sink,
                                     const WebTransferControl& control);

}  // namespace Engine::Detail
