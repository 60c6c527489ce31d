// Downloads files one at a time, in the order asked, and answers each caller through its own request's task.
#pragma once

#include <deque>
#include <memory>

#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"
#include "telemetry/http/DownloadFileRequest.h"
#include "telemetry/http/IHttpClient.h"

namespace Modules::Http {

// Main thread only, unlocked. Made with std::make_shared: a running loop keeps its queue alive.
class DownloadingQueue : public std::enable_shared_from_this<DownloadingQueue> {
public:
    explicit DownloadingQueue(std::shared_ptr<IHttpClient> httpClient);

    // Appends; when idle, starts the loop with the execution token as it is now.
    void Enqueue(std::shared_ptr<DownloadFileRequest> request);
    void SetExecutionCancellationToken(Core::CancellationToken token) { executionCancellationToken = token; }
    bool InProgress() const { return inProgress; }

private:
    // Each download goes with If-None-Match from the request's tag, through the uniform retry (1000 ms, two
    // sends), with the loop's token; 200 gives (200, path, tag), 304 (304, null, tag), any other (code, null,
    // null). A cancelled token ends the loop and cancels the running request and every queued one.
    Core::Task<void> RunLoop(Core::CancellationToken token);
    void Complete(const DownloadFileRequest& request, const IHttpDownloadFileResponse& response) const;

    std::shared_ptr<IHttpClient> httpClient;
    std::deque<std::shared_ptr<DownloadFileRequest>> queue;
    Core::CancellationToken executionCancellationToken;
    bool inProgress = false;
};

}  // namespace Modules::Http
