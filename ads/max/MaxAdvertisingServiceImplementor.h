// The ad service "max": banner, interstitial and rewarded modules over the MAX SDK, made from XUMaxSettings.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/advertising/IAdvertisingService.h"
#include "ads/max/MaxBannerModuleImplementor.h"
#include "ads/max/MaxInterstitialModuleImplementor.h"
#include "ads/max/MaxRewardedAdModuleImplementor.h"
#include "core/types/TypeOf.h"

namespace Modules::Max {

// Main thread. The SDK itself is started by the consent service before the ad manager starts this one.
class MaxAdvertisingServiceImplementor final : public Advertising::IAdvertisingService {
public:
    // Without the settings asset: the engine error "[MaxAdvertisingServiceImplementor] Need XUMaxSettings to init
    // Max" and no module. Otherwise banner, interstitial, rewarded, each only when enabled with a unit id.
    MaxAdvertisingServiceImplementor();

    bool IsSupportedByCurrentPlatform() const override { return true; }
    std::string ServiceName() const override { return "max"; }
    const std::vector<std::shared_ptr<Advertising::IEventAds>>& SupportedAdsModules() const override {
        return supportedAdsModules;
    }
    bool IsAsyncInitializationEnabled() const override { return false; }
    void PreInitialize() override {}
    // Only while no consent service is registered.
    void SetUserConsent(bool isConsentAvailable) override;
    // Failed without the asset or without an SDK key; else the first loads (interstitial, rewarded, banner) and
    // Success at once.
    void Initialize() override;

    std::shared_ptr<MaxBannerModuleImplementor> BannerModule() const { return bannerModule; }
    std::shared_ptr<MaxInterstitialModuleImplementor> InterstitialModule() const { return interstitialModule; }
    std::shared_ptr<MaxRewardedAdModuleImplementor> RewardedModule() const { return rewardedModule; }

private:
    std::shared_ptr<MaxBannerModuleImplementor> bannerModule;
    std::shared_ptr<MaxInterstitialModuleImplementor> interstitialModule;
    std::shared_ptr<MaxRewardedAdModuleImplementor> rewardedModule;
    std::vector<std::shared_ptr<Advertising::IEventAds>> supportedAdsModules;
};

BREWDOCK_CLASS(MaxAdvertisingServiceImplementor, "Modules.Max", "MaxAdvertisingServiceImplementor") {
    type.Constructor<>();
}

}  // namespace Modules::Max
