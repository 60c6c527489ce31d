// GET sending: the request's values are copied before the first wait, so a caller may drop it meanwhile.
#include "telemetry/http/HttpGetRequest.h"

#include <exception>

#include "telemetry/http/EngineHttpClient.h"
#include "telemetry/http/HttpResponses.h"
#include "telemetry/http/HttpSendHelpers.h"

namespace Modules::Http {

Core::Task<std::shared_ptr<IHttpGetResponse>> HttpGetRequest::SendAsync(Core::CancellationToken cancellationToken) {
    std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::Get(SendUrl());
    DisposeWhenDone release(request);
    int code = co_await EngineHttpClient::SendWebRequestAsync(request, Headers(), cancellationToken);
    co_return std::make_shared<HttpGetResponse>(code, EngineHttpClient::ResponseHeaders(*request), BodyText(*request));
}

}  // namespace Modules::Http
