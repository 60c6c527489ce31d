// A POST of text, uploaded as UTF-8 with the request's "Content-Type", else as application/json.
#pragma once

#include "telemetry/http/HttpRequest.h"

namespace Modules::Http {

class HttpPostRequest final : public HttpRequest<IHttpPostRequest> {
public:
    HttpPostRequest(std::shared_ptr<IHttpClient> client, std::string url, std::string postData)
        : HttpRequest(std::move(client), std::move(url)), postData(std::move(postData)) {}
    const std::string& PostData() const override { return postData; }
    void SetPostData(std::string value) override { postData = std::move(value); }
    Core::Task<std::shared_ptr<IHttpPostResponse>> SendAsync(Core::CancellationToken cancellationToken) override;

private:
    std::string postData;
};

}  // namespace Modules::Http
