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
    virtual std::shared_ptr<InterstitialAdSourceConfiguration> Interstitial() const = 0;  // null when not affected
    virtual std::shared_ptr<InGameVideoAdSourceConfiguration> InGameVideo() const = 0;    // null when not affected
};

class AdSourcesConfiguration final : public IAdSourcesConfigurationContext {
public:
    // From the server's JSON text. Bad text logs its error and gives an empty format list.
    explicit AdSourcesConfiguration(const std::string& json);

    const std::vector<AdType>& AffectedAdTypes() const override { return affectedAdTypes; }
    std::shared_ptr<InterstitialAdSourceConfiguration> Interstitial() const override { return interstitial; }
    std::shared_ptr<InGameVideoAdSourceConfiguration> InGameVideo() const override { return inGameVideo; }

private:
    std::vector<AdType> affectedAdTypes;
    std::shared_ptr<InterstitialAdSourceConfiguration> interstitial;
    std::shared_ptr<InGameVideoAdSourceConfiguration> inGameVideo;
};

}  // namespace CrossPromo::ApiClient
