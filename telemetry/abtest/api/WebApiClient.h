// The game's manifest client: a conditional GET of "<endpoint>/[test/]<store>/<project>.json".
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/PlatformInfo.h"
#include "telemetry/abtest/api/ApiClient.h"
#include "telemetry/http/EngineHttpClient.h"

namespace AbTest::ApiClient::V2 {

class WebApiClient final : public ApiClient {
public:
    WebApiClient(std::shared_ptr<Modules::General::Abstraction::IEventLogger> eventLogger, std::string endpoint,
                 std::string projectName);

    // From the build's store target and the service's stored test-URL switch.
    std::string ManifestUrl() const;
    // "/test/" when useTestUrl, else "/"; then "android", "amazon" or "huawei", "/", the project name, ".json".
    // NotSupportedException for any other store target.
    static std::string ManifestUrl(Modules::General::AndroidTarget target, const std::string& projectName,
                                   bool useTestUrl);

protected:
    // Sent once more after 1000 ms on a code of 400 or more.
    Core::Task<DownloadResult> DownloadManifestAsync(std::optional<std::string> eTag,
                                                     Core::CancellationToken cancellationToken) override;

private:
    std::string projectName;
    std::shared_ptr<Modules::Http::EngineHttpClient> httpClient;
};

}  // namespace AbTest::ApiClient::V2
