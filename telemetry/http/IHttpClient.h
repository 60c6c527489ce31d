// A client made for one endpoint: it builds requests, and every request it builds shares its headers.
#pragma once

#include <memory>
#include <string>

#include "telemetry/http/HttpMaps.h"
#include "telemetry/http/IHttpRequest.h"

namespace Modules::Http {

class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    virtual HttpHeaders& Headers() = 0;
    // These only build a request; nothing is sent before its SendAsync.
    virtual std::shared_ptr<IHttpGetRequest> Get(const std::string& url) = 0;
    virtual std::shared_ptr<IHttpPostRequest> Post(const std::string& url, std::string postData) = 0;
    virtual std::shared_ptr<IHttpDownloadFileRequest> DownloadFile(const std::string& url, std::string outputPath) = 0;
};

}  // namespace Modules::Http
