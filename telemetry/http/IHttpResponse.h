// What a sent request gives back: the status, the headers and, by kind, the body or the output file.
#pragma once

#include <optional>
#include <string>

#include "telemetry/http/HttpMaps.h"

namespace Modules::Http {

class IHttpResponse {
public:
    virtual ~IHttpResponse() = default;
    virtual int ResponseCode() const = 0;            // 0 when no status line arrived
    virtual const HttpHeaders& Headers() const = 0;  // empty when none were reported
};

class IHttpGetResponse : public IHttpResponse {
public:
    virtual std::optional<std::string> ETag() const = 0;  // the "ETag" header without its quote marks
    virtual const std::optional<std::string>& Body() const = 0;
};

class IHttpPostResponse : public IHttpResponse {
public:
    virtual std::optional<std::string> ETag() const = 0;
    virtual const std::optional<std::string>& Body() const = 0;
};

class IHttpDownloadFileResponse : public IHttpResponse {
public:
    virtual std::optional<std::string> ETag() const = 0;
    virtual const std::string& OutputPath() const = 0;  // also when the file was deleted
};

}  // namespace Modules::Http
