// The four module bases an ad service derives its modules from, one per kind of ad; each availability member is
// true exactly while the module holds an ad it can show now.
#pragma once

#include <string>

#include "ads/advertising/EventAdsImplementor.h"

namespace Modules::Advertising {

class BannerModuleImplementor : public EventAdsImplementor {
public:
    using EventAdsImplementor::EventAdsImplementor;
    AdModule Module() const final { return AdModule::Banner; }
    virtual bool IsBannerAvailable() const = 0;
    virtual void ShowBanner(const std::string& placementName) = 0;
    virtual void HideBanner() = 0;
};

class InterstitialModuleImplementor : public EventAdsImplementor {
public:
    using EventAdsImplementor::EventAdsImplementor;
    AdModule Module() const final { return AdModule::Interstitial; }
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial(const std::string& placementName) = 0;
};

class RewardedVideoModuleImplementor : public EventAdsImplementor {
public:
    using EventAdsImplementor::EventAdsImplementor;
    AdModule Module() const final { return AdModule::RewardedVideo; }
    virtual bool IsVideoAvailable() const = 0;
    virtual void ShowVideo(const std::string& placementName) = 0;
};

// The cross-promotion interstitial counts as an interstitial; it shows without a placement.
class CrossPromoModuleImplementor : public EventAdsImplementor {
public:
    using EventAdsImplementor::EventAdsImplementor;
    AdModule Module() const final { return AdModule::Interstitial; }
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial() = 0;
};

}  // namespace Modules::Advertising
