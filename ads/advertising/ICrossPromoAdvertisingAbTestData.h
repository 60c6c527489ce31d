// Optional remote values of the cross-promotion interstitial: which interstitial of the run may be one, and how
// many a day.
#pragma once

#include "ads/advertising/IAdvertisingAbTestData.h"

namespace Modules::Advertising {

class ICrossPromoAdvertisingAbTestData : public IAdvertisingAbTestData {
public:
    // 0: only the first show number; -1: every interstitial from it on; n: every n-th from it on.
    virtual int XPromoIntersititalPresentationOffset() const = 0;
    virtual void SetXPromoIntersititalPresentationOffset(int value) = 0;
    virtual int XPromoInterstitialMaxPerDay() const = 0;
    virtual void SetXPromoInterstitialMaxPerDay(int value) = 0;
    // 1-based number of the run's interstitial that may first be a cross-promotion one.
    virtual int XPromoFirstInterstitialShowNumber() const = 0;
    virtual void SetXPromoFirstInterstitialShowNumber(int value) = 0;
};

BREWDOCK_INTERFACE(ICrossPromoAdvertisingAbTestData, "Modules.Advertising", "ICrossPromoAdvertisingAbTestData") {
    type.Implements<IAdvertisingAbTestData>().Implements<Modules::General::Abstraction::IAbTestData>();
}

}  // namespace Modules::Advertising
