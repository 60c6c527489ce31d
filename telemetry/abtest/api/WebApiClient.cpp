// The web client's request; the URL begins with "/", so the HTTP client appends it to the endpoint.
#include "telemetry/abtest/api/WebApiClient.h"

#include "core/errors/Exception.h"
#include "telemetry/abtest/AbTestService.h"
#include "telemetry/http/HttpExtensions.h"
#include "telemetry/http/UniformRepeater.h"

namespace AbTest::ApiClient::V2 {

// Turns a stored tag into a conditional GET and the answer into a DownloadResult for the base
// class. The URL is built anew for each request, so a changed test switch takes effect at the next
// one. The code and tag are passed on for every answer, while exceptions from the request or the
// parsing are left to the base class to turn into a status.
WebApiClient::WebApiClient(std::shared_ptr<Modules::General::Abstraction::IEventLogger> eventLogger,
                           std::string endpoint, std::string projectName)
    : ApiClient(std::move(eventLogger)),
      projectName(std::move(projectName)),
      httpClient(std::make_shared<Modules::Http::EngineHttpClient>(std::move(endpoint))) {}

std::string WebApiClient::ManifestUrl(Modules::General::AndroidTarget target, const std::string& projectName,
                                      bool useTestUrl) {
    const char* store = nullptr;
    switch (target) {
        case Modules::General::AndroidTarget::GooglePlay:
            store = "android";
            break;
        case Modules::General::AndroidTarget::Amazon:
            store = "amazon";
            break;
        case Modules::General::AndroidTarget::Huawei:
            store = "huawei";
            break;
        // There is no fallback folder: the exception is thrown before anything is sent, and the
        // exchange then ends with the status Corrupted.
        default:
            throw Core::NotSupportedException("The store target " + std::to_string(static_cast<int>(target)) +
                                              " has no A/B manifest folder.");
    }
    // Amazon with the project "demo" gives "/amazon/demo.json", or "/test/amazon/demo.json" with
    // the test switch on.
    return std::string(useTestUrl ? "/test/" : "/") + store + "/" + projectName + ".json";
}

std::string WebApiClient::ManifestUrl() const {
    return ManifestUrl(Modules::General::PlatformInfo::AndroidTarget, projectName,
                       Modules::AbTest::AbTestService::Instance()->ShouldUseTestUrl());
}

Core::Task<DownloadResult> WebApiClient::DownloadManifestAsync(std::optional<std::string> eTag,
                                                               Core::CancellationToken cancellationToken) {
    auto request = Modules::Http::HttpGetRequestExtensions::IfNonMatch(httpClient->Get(ManifestUrl()), eTag);
    auto response =
        co_await Modules::Http::UniformRepeaterExtensions::AddUniformRepeater(request)->SendAsync(cancellationToken);
    DownloadResult result;
    result.httpResponseCode = response->ResponseCode();
    // A missing body is read as empty text, a JSON syntax error, so the result is a 200 without a
    // manifest. On a 304 the parser is not called.
    if (result.httpResponseCode == 200) result.manifest = ParseManifest(response->Body().value_or(""));
    result.eTag = response->ETag();
    co_return result;
}

}  // namespace AbTest::ApiClient::V2
