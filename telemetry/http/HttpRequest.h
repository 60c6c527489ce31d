// What the three request kinds share: the client, its headers, the fixed url and the query parameters.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "telemetry/http/HttpUrl.h"
#include "telemetry/http/IHttpClient.h"
#include "telemetry/http/IHttpRequest.h"

namespace Modules::Http {

template <class TInterface>
class HttpRequest : public TInterface {
public:
    std::shared_ptr<IHttpClient> HttpClient() const override { return client; }
    HttpHeaders& Headers() override { return client->Headers(); }
    HttpParameters& Parameters() override { return parameters; }
    const std::string& Url() const override { return url; }

protected:
    HttpRequest(std::shared_ptr<IHttpClient> client, std::string url)
        : client(std::move(client)), url(std::move(url)) {}
    // Built anew at each send, so a request sent again carries its parameters as they are now.
    std::string SendUrl() const { return HttpUrl::WithQuery(url, parameters); }

private:
    std::shared_ptr<IHttpClient> client;
    std::string url;
    HttpParameters parameters;
};

}  // namespace Modules::Http
