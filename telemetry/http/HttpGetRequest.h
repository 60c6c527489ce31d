// A GET whose answer body is kept in memory as text.
#pragma once

#include "telemetry/http/HttpRequest.h"

namespace Modules::Http {

class HttpGetRequest final : public HttpRequest<IHttpGetRequest> {
public:
    HttpGetRequest(std::shared_ptr<IHttpClient> client, std::string url)
        : HttpRequest(std::move(client), std::move(url)) {}
    Core::Task<std::shared_ptr<IHttpGetResponse>> SendAsync(Core::CancellationToken cancellationToken) override;
};

}  // namespace Modules::Http
