// The three response records: immutable, with the entity tag read from the headers on demand.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "telemetry/http/IHttpResponse.h"

namespace Modules::Http {

// The "ETag" header (any letter case), or nothing.
inline std::optional<std::string> ETagOf(const HttpHeaders& headers) {
    // An absent header gives null here, while a present but empty one gives an empty string, so
    // callers can tell them apart.
    const std::string* tag = headers.Find("ETag");
    return tag ? std::optional<std::string>(*tag) : std::nullopt;
}

// Owns its status and headers, so it does not depend on the engine request that was disposed after
// the send. TInterface must itself declare ETag, since IHttpResponse does not.
template <class TInterface>
class HttpResponseRecord : public TInterface {
public:
    HttpResponseRecord(int responseCode, HttpHeaders headers) : code(responseCode), headers(std::move(headers)) {}
    int ResponseCode() const override { return code; }
    const HttpHeaders& Headers() const override { return headers; }
    std::optional<std::string> ETag() const override { return ETagOf(headers); }

private:
    int code;
    HttpHeaders headers;
};

// Adds the body for GET and POST; an empty optional means there was no download handler, which
// differs from an empty text.
template <class TInterface>
class HttpBodyResponse final : public HttpResponseRecord<TInterface> {
public:
    // The base depends on TInterface, so its name needs the template argument here.
    HttpBodyResponse(int responseCode, HttpHeaders headers, std::optional<std::string> body)
        : HttpResponseRecord<TInterface>(responseCode, std::move(headers)), body(std::move(body)) {}
    const std::optional<std::string>& Body() const override { return body; }

private:
    std::optional<std::string> body;
};

using HttpGetResponse = HttpBodyResponse<IHttpGetResponse>;
using HttpPostResponse = HttpBodyResponse<IHttpPostResponse>;

class HttpDownloadFileResponse final : public HttpResponseRecord<IHttpDownloadFileResponse> {
public:
    HttpDownloadFileResponse(int responseCode, HttpHeaders headers, std::string outputPath)
        : HttpResponseRecord(responseCode, std::move(headers)), outputPath(std::move(outputPath)) {}
    // The reference lasts only as long as this record.
    const std::string& OutputPath() const override { return outputPath; }

private:
    std::string outputPath;
};

}  // namespace Modules::Http
