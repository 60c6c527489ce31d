// A request built by a client and sent later, as often as wanted, each send from its current values.
#pragma once

#include <memory>
#include <string>

#include "telemetry/http/HttpMaps.h"
#include "telemetry/http/IHttpOperation.h"
#include "telemetry/http/IHttpResponse.h"

namespace Modules::Http {

class IHttpClient;

template <class TResponse>
class IHttpRequest : public IHttpOperation<TResponse> {
public:
    virtual std::shared_ptr<IHttpClient> HttpClient() const = 0;
    virtual HttpHeaders& Headers() = 0;  // the client's own headers: what is set here stays on the client
    virtual HttpParameters& Parameters() = 0;
    virtual const std::string& Url() const = 0;  // complete, without the parameters
};

class IHttpGetRequest : public IHttpRequest<IHttpGetResponse> {};

class IHttpPostRequest : public IHttpRequest<IHttpPostResponse> {
public:
    virtual const std::string& PostData() const = 0;
    virtual void SetPostData(std::string postData) = 0;
};

class IHttpDownloadFileRequest : public IHttpRequest<IHttpDownloadFileResponse> {
public:
    virtual const std::string& OutputPath() const = 0;
};

}  // namespace Modules::Http
