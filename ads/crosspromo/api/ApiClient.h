// The cross-promotion server's client: one request of the grouped promotions, with this device's identifiers.
#pragma once

#include <memory>
#include <string>

#include "ads/crosspromo/api/BaseApiClient.h"
#include "platform/device/IAdvertisingIdentifier.h"

namespace CrossPromo::ApiClient::V2 {

class ApiClient final : public BaseApiClient {
public:
    // The advertising-identifier service comes from the framework's service hub; null when none is registered.
    static std::shared_ptr<ApiClient> Create(const std::string& endpoint, const std::string& appId,
                                             const std::string& secretKey);

    // GET "<endpoint>/promotions/v2/grouped" once, no retry: a 200 gives its configuration, any other code null.
    // Without an advertising-identifier service the task fails. An endpoint that is neither https nor loopback
    // is refused before sending (the credentials never travel in clear text): null, with one engine-log line.
    Core::Task<ConfigurationPtr> GetAdSourcesConfigurationAsync(Core::CancellationToken token) override;

    // https, or http to 127.0.0.1, localhost or [::1].
    static bool IsSafeEndpoint(const std::string& endpoint);

    static constexpr const char* PromotionsPath = "/promotions/v2/grouped";

    ApiClient(const std::string& endpoint, const std::string& appId, const std::string& secretKey);

private:
    std::shared_ptr<Modules::General::Abstraction::IAdvertisingIdentifier> advertisingIdentifierService;
    bool refusalLogged = false;
};

}  // namespace CrossPromo::ApiClient::V2
