// POST sending: the body goes as raw bytes, its type taken from the headers at send time.
#include "telemetry/http/HttpPostRequest.h"

#include <vector>

#include "engine/web/DownloadHandler.h"
#include "telemetry/http/EngineHttpClient.h"
#include "telemetry/http/HttpResponses.h"
#include "telemetry/http/HttpSendHelpers.h"

namespace Modules::Http {

// Builds a fresh engine request from the current url, headers and body, sends it, and copies the
// answer into a response record. Everything read from this object is read before the wait;
// afterwards only the local request and code are used.
Core::Task<std::shared_ptr<IHttpPostResponse>> HttpPostRequest::SendAsync(Core::CancellationToken cancellationToken) {
    auto request = std::make_shared<Engine::WebRequest>(SendUrl(), "POST");
    DisposeWhenDone release(request);
    // BodyText reads the answer from this handler; without a handler it gives no body.
    request->SetDownloadHandler(std::make_shared<Engine::DownloadHandlerBuffer>());
    const std::string* contentType = Headers().Find("Content-Type");
    request->SetRequestBody(std::vector<uint8_t>(postData.begin(), postData.end()),
                            contentType ? *contentType : "application/json");
    int code = co_await EngineHttpClient::SendWebRequestAsync(request, Headers(), cancellationToken);
    // The record is built before release disposes the request.
    co_return std::make_shared<HttpPostResponse>(code, EngineHttpClient::ResponseHeaders(*request), BodyText(*request));
}

}  // namespace Modules::Http
