// Download sending: the file is made by the engine's file handler and judged by the answer once it is done.
#include "telemetry/http/HttpDownloadFileRequest.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "engine/web/DownloadHandlerFile.h"
#include "telemetry/http/EngineHttpClient.h"
#include "telemetry/http/HttpResponseCode.h"
#include "telemetry/http/HttpResponses.h"

namespace Modules::Http {

namespace {

void DeleteFile(const std::string& path) {
    std::error_code ignored;  // a file that was never made is already gone
    std::filesystem::remove(path, ignored);
}

bool KeepsFile(int code, bool networkError) {
    return !networkError && code >= 0 && code != 304 && code <= HttpResponseCode::BadRequest;
}

}  // namespace

Core::Task<std::shared_ptr<IHttpDownloadFileResponse>> HttpDownloadFileRequest::SendAsync(
    Core::CancellationToken cancellationToken) {
    std::string path = outputPath;
    std::shared_ptr<Engine::WebRequest> request;
    std::exception_ptr failure;
    int code = 0;
    bool networkError = false;
    HttpHeaders headers;
    try {
        request = std::make_shared<Engine::WebRequest>(SendUrl(), "GET");
        request->SetDownloadHandler(std::make_shared<Engine::DownloadHandlerFile>(path));
        code = co_await EngineHttpClient::SendWebRequestAsync(request, Headers(), cancellationToken);
        networkError = request->result() == Engine::WebRequest::Result::ConnectionError;
        headers = EngineHttpClient::ResponseHeaders(*request);
    } catch (...) {
        failure = std::current_exception();
    }
    if (request) request->Dispose();  // closes the file before it may be deleted
    if (failure) {
        DeleteFile(path);
        std::rethrow_exception(failure);
    }
    if (!KeepsFile(code, networkError)) DeleteFile(path);
    co_return std::make_shared<HttpDownloadFileResponse>(code, std::move(headers), std::move(path));
}

}  // namespace Modules::Http
