// The download loop: one transfer in flight, and an error of one download touches only that caller's task.
#include "telemetry/http/DownloadingQueue.h"

#include <exception>

#include "core/errors/Exception.h"
#include "telemetry/http/HttpExtensions.h"
#include "telemetry/http/HttpResponseCode.h"
#include "telemetry/http/UniformRepeater.h"

namespace Modules::Http {

DownloadingQueue::DownloadingQueue(std::shared_ptr<IHttpClient> httpClient) : httpClient(std::move(httpClient)) {}

// The request is queued before the loop starts, so the loop finds it. A loop already running takes
// it on a later pass and keeps the token it began with.
void DownloadingQueue::Enqueue(std::shared_ptr<DownloadFileRequest> request) {
    queue.push_back(std::move(request));
    if (!inProgress) RunLoop(executionCancellationToken);
}

Core::Task<void> DownloadingQueue::RunLoop(Core::CancellationToken token) {
    auto keepAlive = weak_from_this().lock();
    inProgress = true;
    while (!queue.empty() && !token.IsCancellationRequested()) {
        // Taken off the queue before the wait, during which Enqueue may append more; the local
        // pointer keeps the request alive meanwhile.
        std::shared_ptr<DownloadFileRequest> request = queue.front();
        queue.pop_front();
        std::exception_ptr failure;
        bool cancelled = false;
        try {
            auto download = HttpDownloadFileRequestExtensions::IfNonMatch(
                httpClient->DownloadFile(request->Url, request->Path), request->ETag);
            auto repeater = UniformRepeaterExtensions::AddUniformRepeater(download);
            // With a lasting 503 this sends, waits 1000 ms, sends again and accepts the second 503
            // as the answer.
            UniformRepeaterExtensions::SetMaxAttempts(UniformRepeaterExtensions::SetDelay(repeater, 1000), 2);
            std::shared_ptr<IHttpDownloadFileResponse> response = co_await repeater->SendAsync(token);
            Complete(*request, *response);
        } catch (const Core::OperationCanceledException&) {
            // If the loop's token caused this, the loop condition ends the loop next; otherwise
            // only this request is cancelled and the next one runs.
            cancelled = true;
        } catch (...) {
            failure = std::current_exception();
        }
        if (cancelled) request->TrySetCanceled();
        if (failure) request->TrySetException(failure);
    }
    // After a normal end the queue is already empty. The flag is still set here, so a request
    // added during this clean-up is cancelled too instead of starting a second loop.
    for (; !queue.empty(); queue.pop_front()) queue.front()->TrySetCanceled();
    inProgress = false;
}

// An HTTP error is a result, not an exception, so callers must look at the code. If the request's
// own token has already cancelled its task, the result is dropped.
void DownloadingQueue::Complete(const DownloadFileRequest& request, const IHttpDownloadFileResponse& response) const {
    int code = response.ResponseCode();
    if (code == HttpResponseCode::Ok)
        request.TrySetResult({code, response.OutputPath(), response.ETag()});
    else if (code == HttpResponseCode::NotModified)
        request.TrySetResult({code, std::nullopt, response.ETag()});
    else
        request.TrySetResult({code, std::nullopt, std::nullopt});
}

}  // namespace Modules::Http
