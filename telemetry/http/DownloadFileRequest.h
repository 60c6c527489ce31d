// One caller's place in a download queue: what to fetch, and the task that answers that caller.
#pragma once

#include <exception>
#include <optional>
#include <string>

#include "core/tasks/CancellationToken.h"
#include "core/tasks/TaskCompletionSource.h"

namespace Modules::Http {

struct DownloadFileResponse {
    int ResponseCode = 0;
    std::optional<std::string> Path;  // only for 200
    std::optional<std::string> ETag;  // for 200 and 304
};

// The first completion wins; later ones do nothing. A cancellable token cancels the task the moment it is
// cancelled, even while the request still waits in its queue.
class DownloadFileRequest {
public:
    DownloadFileRequest(std::string url, std::string path, std::optional<std::string> eTag,
                        Core::CancellationToken cancellationToken);
    ~DownloadFileRequest();
    DownloadFileRequest(const DownloadFileRequest&) = delete;
    DownloadFileRequest& operator=(const DownloadFileRequest&) = delete;

    const std::string Url;
    const std::string Path;
    const std::optional<std::string> ETag;
    const Core::CancellationToken CancellationToken;

    Core::Task<DownloadFileResponse> Task() const { return completion.Task(); }
    bool TrySetResult(DownloadFileResponse response) const { return completion.TrySetResult(std::move(response)); }
    bool TrySetCanceled() const { return completion.TrySetCanceled(); }
    bool TrySetException(std::exception_ptr error) const { return completion.TrySetException(std::move(error)); }

private:
    Core::TaskCompletionSource<DownloadFileResponse> completion;
    Core::CancellationTokenRegistration registration;
};

}  // namespace Modules::Http
