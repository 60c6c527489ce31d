// The advertising manager's view of the game's remote configuration; it reads the values whenever its rules run.
#pragma once

#include <string>
#include <vector>

#include "ads/advertising/AdModule.h"
#include "ads/advertising/IAdvertisingAbTestData.h"
#include "framework/helpers/OrderedDictionary.h"

namespace Modules::Advertising {

class IInGameAdvertisingAbTestData : public IAdvertisingAbTestData {
public:
    using EventInfo = Modules::General::OrderedDictionary<AdModule, float>;

    // In slot order. The event info is exposed only; no rule reads it.
    virtual EventInfo AdvertisingAvailabilityEventInfo() const = 0;
    virtual void SetAdvertisingAvailabilityEventInfo(EventInfo value) = 0;
    virtual int MinLevelForBannerShowing() const = 0;  // banners only above this player level
    virtual void SetMinLevelForBannerShowing(int value) = 0;
    virtual int MinLevelForInterstitialShowing() const = 0;  // interstitials only above this player level
    virtual void SetMinLevelForInterstitialShowing(int value) = 0;
    virtual float DelayBetweenInterstitials() const = 0;  // seconds
    virtual void SetDelayBetweenInterstitials(float value) = 0;
    virtual float DelayBetweenInactivityInterstitials() const = 0;  // seconds of idle time
    virtual void SetDelayBetweenInactivityInterstitials(float value) = 0;
    virtual bool IsNeedShowInactivityInterstitial() const = 0;
    virtual void SetIsNeedShowInactivityInterstitial(bool value) = 0;
    // The mediation SDK's targeting keywords; empty when none are set.
    virtual std::vector<std::string> MaxWaterfallKeywords() const = 0;
    virtual void SetMaxWaterfallKeywords(std::vector<std::string> value) = 0;
};

BREWDOCK_INTERFACE(IInGameAdvertisingAbTestData, "Modules.Advertising", "IInGameAdvertisingAbTestData") {
    type.Implements<IAdvertisingAbTestData>().Implements<Modules::General::Abstraction::IAbTestData>();
}

}  // namespace Modules::Advertising
