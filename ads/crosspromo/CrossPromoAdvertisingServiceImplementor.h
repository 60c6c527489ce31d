// The ad service "crosspromo": starts the cross-promotion service and offers its one interstitial module.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/advertising/IAdvertisingNecessaryInfo.h"
#include "ads/advertising/IAdvertisingService.h"
#include "ads/crosspromo/AdType.h"
#include "ads/crosspromo/CrossPromoService.h"
#include "ads/crosspromo/abtest/ICrossPromoAbTestData.h"

namespace CrossPromo {

class CrossPromoAdvertisingServiceImplementor final : public Modules::Advertising::IAdvertisingService {
public:
    CrossPromoAdvertisingServiceImplementor(std::shared_ptr<Modules::Advertising::IAdvertisingNecessaryInfo> gameData,
                                            std::shared_ptr<ICrossPromoAbTestData> abTestData);

    bool IsSupportedByCurrentPlatform() const override { return true; }
    std::string ServiceName() const override { return "crosspromo"; }
    const std::vector<std::shared_ptr<Modules::Advertising::IEventAds>>& SupportedAdsModules() const override {
        return supportedAdsModules;
    }
    bool IsAsyncInitializationEnabled() const override { return false; }
    void PreInitialize() override {}
    void SetUserConsent(bool) override {}
    // Starts the service with the "CrossPromoSettings" asset, then reports Success; an error of the service's
    // start reaches the caller and no status is reported.
    void Initialize() override;

    void ShowAd(AdType type, const std::string& placement, CrossPromoService::ShowCallback callback) {
        CrossPromoService::Instance()->ShowAd(type, placement, std::move(callback));
    }
    void ShowAd(AdType type, CrossPromoService::ShowCallback callback) {
        CrossPromoService::Instance()->ShowAd(type, std::move(callback));
    }

private:
    std::shared_ptr<Modules::Advertising::IAdvertisingNecessaryInfo> crossPromoGameData;
    std::shared_ptr<ICrossPromoAbTestData> crossPromoAbTestData;
    std::vector<std::shared_ptr<Modules::Advertising::IEventAds>> supportedAdsModules;
};

}  // namespace CrossPromo
