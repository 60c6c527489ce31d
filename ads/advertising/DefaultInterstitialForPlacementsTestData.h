// The module's own screen interstitial switches: only the nine-chest interstitial on.
#pragma once

#include "ads/advertising/IInterstitialForPlacementsAbTestData.h"

namespace Modules::Advertising {

// Holds the switches for interstitials tied to particular screens and serves them through the A/B
// record interface. Opening and closing a screen are separate values, so either side can be turned
// on alone. Reads and writes go directly to the fields, and a fresh object carries the defaults
// given by the initializers.
class DefaultInterstitialForPlacementsTestData : public IInterstitialForPlacementsAbTestData {
public:
    // Open and close are not linked: turning this on gives an interstitial on opening the settings
    // and leaves the close switch false.
    bool isNeedShowSettingsOpenInterstitials = false;
    bool isNeedShowSettingsCloseInterstitials = false;
    bool isNeedShowGalleryOpenInterstitials = false;
    bool isNeedShowGalleryCloseInterstitials = false;
    // The one default that is true; a record with every screen interstitial off needs this setter
    // called with false.
    bool isNeedShow9ChestInterstitial = true;

    bool IsNeedShowSettingsOpenInterstitials() const override { return isNeedShowSettingsOpenInterstitials; }
    void SetIsNeedShowSettingsOpenInterstitials(bool value) override { isNeedShowSettingsOpenInterstitials = value; }
    bool IsNeedShowSettingsCloseInterstitials() const override { return isNeedShowSettingsCloseInterstitials; }
    void SetIsNeedShowSettingsCloseInterstitials(bool value) override { isNeedShowSettingsCloseInterstitials = value; }
    bool IsNeedShowGalleryOpenInterstitials() const override { return isNeedShowGalleryOpenInterstitials; }
    void SetIsNeedShowGalleryOpenInterstitials(bool value) override { isNeedShowGalleryOpenInterstitials = value; }
    bool IsNeedShowGalleryCloseInterstitials() const override { return isNeedShowGalleryCloseInterstitials; }
    void SetIsNeedShowGalleryCloseInterstitials(bool value) override { isNeedShowGalleryCloseInterstitials = value; }
    bool IsNeedShow9ChestInterstitial() const override { return isNeedShow9ChestInterstitial; }
    void SetIsNeedShow9ChestInterstitial(bool value) override { isNeedShow9ChestInterstitial = value; }
};

// Registers the record under its three interfaces with a constructor that takes no arguments, so
// an instance created through the type description starts from the defaults above. The name
// strings are separate from the C++ identifier and must be changed by hand when the class is
// renamed.
BREWDOCK_CLASS(DefaultInterstitialForPlacementsTestData, "Modules.Advertising",
               "DefaultInterstitialForPlacementsTestData") {
    type.Implements<Modules::General::Abstraction::IAbTestData>()
        .Implements<IAdvertisingAbTestData>()
        .Implements<IInterstitialForPlacementsAbTestData>()
        .Constructor<>();
}

}  // namespace Modules::Advertising
