// The HTTP client over the engine's web requests, and the send routine every request kind goes through.
#pragma once

#include <memory>
#include <string>

#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"
#include "engine/web/WebRequest.h"
#include "telemetry/http/IHttpClient.h"

namespace Modules::Http {

// Made with std::make_shared (its requests keep it alive). One client is used from one thread; in the game that
// is the main thread, whose Pump drives the polling waits.
class EngineHttpClient final : public IHttpClient, public std::enable_shared_from_this<EngineHttpClient> {
public:
    explicit EngineHttpClient(std::string endpoint);

    const std::string& Endpoint() const { return endpoint; }  // without trailing "/"
    HttpHeaders& Headers() override { return headers; }
    std::shared_ptr<IHttpGetRequest> Get(const std::string& url) override;
    std::shared_ptr<IHttpPostRequest> Post(const std::string& url, std::string postData) override;
    std::shared_ptr<IHttpDownloadFileRequest> DownloadFile(const std::string& url, std::string outputPath) override;

    // Sets the headers on the engine request in their order, starts it, and looks at its done flag at once and
    // then after every 100 ms wait (a Core::Delay bound to the token). A network error writes "Network exception"
    // to the engine log; the result is the response code, whatever it is. An exception while waiting (the
    // cancellation among them) aborts the engine request and is passed on as it is.
    static Core::Task<int> SendWebRequestAsync(std::shared_ptr<Engine::WebRequest> request, HttpHeaders headers,
                                               Core::CancellationToken cancellationToken);
    // The engine request's response headers, with every leading and trailing quote mark taken off the "ETag".
    static HttpHeaders ResponseHeaders(const Engine::WebRequest& request);

    static constexpr int kPollMilliseconds = 100;

private:
    std::string endpoint;
    HttpHeaders headers;
};

}  // namespace Modules::Http
