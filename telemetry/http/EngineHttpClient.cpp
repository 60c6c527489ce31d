// The client's requests and its polling send: no thread waits while a transfer runs.
#include "telemetry/http/EngineHttpClient.h"

#include <exception>

#include "core/tasks/Delay.h"
#include "engine/loop/Debug.h"
#include "telemetry/http/HttpDownloadFileRequest.h"
#include "telemetry/http/HttpGetRequest.h"
#include "telemetry/http/HttpPostRequest.h"
#include "telemetry/http/HttpUrl.h"

namespace Modules::Http {

// Trimmed once, so every request passes the same form of endpoint to HttpUrl::Complete.
EngineHttpClient::EngineHttpClient(std::string endpoint) : endpoint(HttpUrl::TrimEndpoint(std::move(endpoint))) {}

// Only builds the request. shared_from_this throws if no shared_ptr owns the client.
std::shared_ptr<IHttpGetRequest> EngineHttpClient::Get(const std::string& url) {
    return std::make_shared<HttpGetRequest>(shared_from_this(), HttpUrl::Complete(endpoint, url));
}

std::shared_ptr<IHttpPostRequest> EngineHttpClient::Post(const std::string& url, std::string postData) {
    return std::make_shared<HttpPostRequest>(shared_from_this(), HttpUrl::Complete(endpoint, url), std::move(postData));
}

std::shared_ptr<IHttpDownloadFileRequest> EngineHttpClient::DownloadFile(const std::string& url,
                                                                         std::string outputPath) {
    return std::make_shared<HttpDownloadFileRequest>(shared_from_this(), HttpUrl::Complete(endpoint, url),
                                                     std::move(outputPath));
}

// The parameters are taken by value so that the coroutine owns them across its waits, whatever the
// caller does with its own.
Core::Task<int> EngineHttpClient::SendWebRequestAsync(std::shared_ptr<Engine::WebRequest> request, HttpHeaders headers,
                                                      Core::CancellationToken cancellationToken) {
    // Headers must be in place before the request is started.
    for (const auto& [name, value] : headers) request->SetRequestHeader(name, value);
    request->SendWebRequest();
    std::exception_ptr failure;
    // The flag is tested before each wait, so a request that is done at once costs no delay, while
    // one that finishes after 130 ms is noticed at about 200 ms.
    try {
        while (!request->isDone()) co_await Core::Delay(kPollMilliseconds, cancellationToken);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Stops the transfer nobody waits for any more. Rethrowing the stored exception keeps its
        // type, which DownloadingQueue needs to tell a cancellation from a failure.
        request->Abort();
        std::rethrow_exception(failure);
    }
    // Request headers carry credentials, so the line names nothing of the request.
    if (request->result() == Engine::WebRequest::Result::ConnectionError) Engine::Debug::LogError("Network exception");
    // Reached after a network error as well; a caller that must tell the two apart checks the
    // request's result(), as HttpDownloadFileRequest does.
    co_return static_cast<int>(request->responseCode());
}

HttpHeaders EngineHttpClient::ResponseHeaders(const Engine::WebRequest& request) {
    HttpHeaders headers;
    for (const auto& [name, value] : request.GetResponseHeaders()) headers.Set(name, value);
    // Find gives a pointer to the stored value, so the tag is edited in place, and null when there
    // is no such header.
    if (std::string* tag = headers.Find("ETag")) {
        // For "abc" with its quotes, first is 1 and the last other character is at 3, so substr(1,
        // 3) gives abc. A value made only of quotes finds nothing and becomes empty.
        size_t first = tag->find_first_not_of('"');
        *tag = first == std::string::npos ? "" : tag->substr(first, tag->find_last_not_of('"') - first + 1);
    }
    return headers;
}

}  // namespace Modules::Http
