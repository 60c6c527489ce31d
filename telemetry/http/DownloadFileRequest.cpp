// A queued download's own cancellation, unregistered when the request goes so long-lived tokens keep nothing.
#include "telemetry/http/DownloadFileRequest.h"

namespace Modules::Http {

DownloadFileRequest::DownloadFileRequest(std::string url, std::string path, std::optional<std::string> eTag,
                                         Core::CancellationToken cancellationToken)
    : Url(std::move(url)), Path(std::move(path)), ETag(std::move(eTag)), CancellationToken(cancellationToken) {
    if (cancellationToken.CanBeCanceled())
        registration = cancellationToken.Register([completion = completion] { completion.TrySetCanceled(); });
}

DownloadFileRequest::~DownloadFileRequest() { registration.Dispose(); }

}  // namespace Modules::Http
