// Optional remote switches of the interstitials tied to screens (settings, gallery, the nine chests).
#pragma once

#include "ads/advertising/IAdvertisingAbTestData.h"

namespace Modules::Advertising {

// Adds five separate on/off switches for interstitials at screens to the advertising remote
// settings. As a pure interface it keeps no values, so storage and defaults belong to the
// implementer.
class IInterstitialForPlacementsAbTestData : public IAdvertisingAbTestData {
public:
    // Opening and closing have a switch each, here and for the gallery, so one visit can be set to
    // allow either, both or neither.
    virtual bool IsNeedShowSettingsOpenInterstitials() const = 0;
    virtual void SetIsNeedShowSettingsOpenInterstitials(bool value) = 0;
    virtual bool IsNeedShowSettingsCloseInterstitials() const = 0;
    virtual void SetIsNeedShowSettingsCloseInterstitials(bool value) = 0;
    virtual bool IsNeedShowGalleryOpenInterstitials() const = 0;
    virtual void SetIsNeedShowGalleryOpenInterstitials(bool value) = 0;
    virtual bool IsNeedShowGalleryCloseInterstitials() const = 0;
    virtual void SetIsNeedShowGalleryCloseInterstitials(bool value) = 0;
    virtual bool IsNeedShow9ChestInterstitial() const = 0;
    virtual void SetIsNeedShow9ChestInterstitial(bool value) = 0;
};

// The type record repeats the inheritance by hand, so a new base must be added both here and on
// the class.
BREWDOCK_INTERFACE(IInterstitialForPlacementsAbTestData, "Modules.Advertising",
                   "IInterstitialForPlacementsAbTestData") {
    type.Implements<IAdvertisingAbTestData>().Implements<Modules::General::Abstraction::IAbTestData>();
}

}  // namespace Modules::Advertising
