// A GET whose body the engine writes straight into a file; answers that carry no usable file delete it.
#pragma once

#include "telemetry/http/HttpRequest.h"

namespace Modules::Http {

class HttpDownloadFileRequest final : public HttpRequest<IHttpDownloadFileRequest> {
public:
    HttpDownloadFileRequest(std::shared_ptr<IHttpClient> client, std::string url, std::string outputPath)
        : HttpRequest(std::move(client), std::move(url)), outputPath(std::move(outputPath)) {}
    const std::string& OutputPath() const override { return outputPath; }
    // The file stays for 1xx, 2xx, 3xx other than 304, and 400; it is deleted for 304, 401 and above, a negative
    // code, a network error (a partial file), and any exception of the send (the cancellation among them).
    Core::Task<std::shared_ptr<IHttpDownloadFileResponse>> SendAsync(
        Core::CancellationToken cancellationToken) override;

private:
    std::string outputPath;
};

}  // namespace Modules::Http
