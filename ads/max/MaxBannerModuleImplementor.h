// The MAX banner: created at its load, shown and hidden on request; a show reports Success at once.
#pragma once

#include <functional>
#include <string>

#include "ads/advertising/AdModuleImplementors.h"
#include "ads/max/MaxModule.h"

namespace Modules::Max {

class MaxBannerModuleImplementor : public MaxModule<Advertising::BannerModuleImplementor> {
public:
    explicit MaxBannerModuleImplementor(Advertising::IAdvertisingService* owner);

    bool IsBannerAvailable() const override { return isBannerAvailable; }
    virtual void SetIsBannerAvailable(bool value) { isBannerAvailable = value; }
    void ShowBanner(const std::string& placementName) override;  // the placement is not passed on
    void HideBanner() override;

    void LoadBanner();
    std::string BannerId() const;      // empty without the settings asset
    std::string AmazonSlotId() const;  // empty without the settings asset
    void HandleAmazonLoading(const std::function<void()>& action) { action(); }
    AppLovinMax::BannerPosition BannerPosition() const;  // BottomCenter without the settings asset
    int BannerWidth() const;                             // by the SDK's device class
    int BannerHeight() const { return AppLovinMax::MaxSdk::IsTablet() ? 90 : 50; }

protected:
    void Load() override { LoadBanner(); }
    void SetAvailable(bool available) override { SetIsBannerAvailable(available); }

private:
    bool isBannerAvailable = false;
};

}  // namespace Modules::Max
