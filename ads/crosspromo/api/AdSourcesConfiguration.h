// The configuration one answer of the server gives: which formats it holds, and each format's promoted apps.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/crosspromo/AdType.h"
#include "ads/crosspromo/api/AdSourceConfiguration.h"

namespace CrossPromo::ApiClient {

class IAdSourcesConfigurationContext {
public:
    virtual ~IAdSourcesConfigurationContext() = default;
    virtual const std::vector<AdType>& AffectedAdTypes() const = 0;
    virtual std::shared_ptr<IInterstitialAdSourceConfiguration> Interstitial() const = 0;  // null when not affected
    virtual std::shared_ptr<IInGameVideoAdSourceConfiguration> InGameVideo() const = 0;    // null when not affected
};

class AdSourcesConfiguration final : public IAdSourcesConfigurationContext {
public:
    // From the server's JSON text. Bad text logs its error and gives an empty format list.
    explicit AdSourcesConfiguration(const std::string& json);

    const std::vector<AdType>& AffectedAdTypes() const override { return affectedAdTypes; }
    std::shared_ptr<IInterstitialAdSourceConfiguration> Interstitial() const override { return interstitial; }
    std::shared_ptr<IInGameVideoAdSourceConfiguration> InGameVideo() const override { return inGameVideo; }
    // The same configurations with their records, for readers of the server's answer itself.
    const std::shared_ptr<InterstitialAdSourceConfiguration>& InterstitialRecords() const { return interstitial; }
    const std::shared_ptr<InGameVideoAdSourceConfiguration>& InGameVideoRecords() const { return inGameVideo; }

private:
    std::vector<AdType> affectedAdTypes;
    std::shared_ptr<InterstitialAdSourceConfiguration> interstitial;
    std::shared_ptr<InGameVideoAdSourceConfiguration> inGameVideo;
};

}  // namespace CrossPromo::ApiClient
