// Local-file transfers: file:// and jar:file:// URLs read from disk on the request's worker.
#include "engine/web/WebTransfer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace Engine::Detail {

namespace {

// Turns a local URL into a path and streams that file to a sink on the worker's thread.
// LocalPathOfUrl picks the path out of the URL, and TransferLocalFile checks the method and the
// path, announces the size, then passes the bytes on in chunks of 64 KiB. Failures are returned as
// outcomes built here, with response code 0; a complete read gives 200.
WebTransferOutcome Failed(WebRequest::Result result, std::string error) {
    WebTransferOutcome outcome;
    outcome.result = result;
    outcome.error = std::move(error);
    return outcome;
}

std::string CannotConnect(const std::string& detail) { return "Cannot connect to destination host: " + detail; }

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool StartsWithNoCase(const std::string& text, const char* prefix) {
    size_t length = std::strlen(prefix);
    if (text.size() < length) return false;
    for (size_t i = 0; i < length; ++i) {
        char c = text[i];
        // Only text is folded, so a prefix holding a capital letter would never match.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

std::optional<std::string> LocalPathOfUrl(const std::string& url) {
    std::string path;
    if (StartsWithNoCase(url, "file://")) {
        path = url.substr(7);
    } else if (StartsWithNoCase(url, "jar:file://")) {
        path = url.substr(11);
        // The package becomes a directory: "base.apk!/assets/x" is "base.apk/assets/x".
        for (size_t at = path.find("!/"); at != std::string::npos; at = path.find("!/", at)) path.erase(at, 1);
    } else {
        return std::nullopt;
    }
    if (StartsWithNoCase(path, "localhost/")) path.erase(0, 9);
    return path;
}

WebTransferOutcome TransferLocalFile(const WebRequestSpec& spec, const std::string& path, const WebBodySink& sink,
                                     const WebTransferControl& control) {
    using Result = WebRequest::Result;
    if (spec.method != "GET")
        return Failed(Result::ConnectionError, "Only GET is supported for local files, not " + spec.method);

    std::error_code ec;
    // With ec a failed lookup does not throw; a path whose status cannot be read counts as having
    // no file.
    std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status))
        return Failed(Result::ConnectionError, CannotConnect("no file at '" + path + "'"));
    // Checked before opening, since on Linux fopen can open a directory for reading and only the
    // read fails.
    if (std::filesystem::is_directory(status))
        return Failed(Result::ConnectionError, CannotConnect("'" + path + "' is a directory"));

    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return Failed(Result::ConnectionError,
                      CannotConnect("cannot read '" + path + "' (" + std::strerror(errno) + ")"));
    uintmax_t size = std::filesystem::file_size(path, ec);
    // Without a known size the transfer goes on unannounced. The length callback may be unset; the
    // data callback must be set.
    if (!ec && sink.length) sink.length(size);

    std::vector<uint8_t> chunk(64 * 1024);
    for (;;) {
        if (control.StopRequested()) return Failed(Result::ConnectionError, "Request aborted");
        size_t read = std::fread(chunk.data(), 1, chunk.size(), file.get());
        if (read > 0 && !sink.data(chunk.data(), read))
            return Failed(Result::DataProcessingError, "The download handler could not take the data");
        // A short read means the end or an error, and ferror tells which. A file of exactly 64 KiB
        // takes a second read that returns 0. Chunks read before an error have already reached the
        // sink.
        if (read < chunk.size()) {
            if (std::ferror(file.get()))
                return Failed(Result::ConnectionError, CannotConnect("reading '" + path + "' failed"));
            break;
        }
    }
    WebTransferOutcome outcome;
    outcome.result = Result::Success;
    outcome.responseCode = 200;
    return outcome;
}

}  // namespace Engine::Detail
