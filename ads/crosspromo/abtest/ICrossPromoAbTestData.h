// What the cross-promotion screens read of the module's remote record; the frequency values come from the
// advertising manager's view of it.
#pragma once

#include <memory>

#include "ads/advertising/ICrossPromoAdvertisingAbTestData.h"
#include "ads/crosspromo/abtest/InGamePlacementData.h"
#include "ads/crosspromo/abtest/Placement.h"
#include "core/types/TypeOf.h"
#include "engine/math/Color.h"
#include "framework/helpers/OrderedDictionary.h"

namespace CrossPromo {

using InGamePlacements = Modules::General::OrderedDictionary<Placement, std::shared_ptr<InGamePlacementData>>;

class ICrossPromoAbTestData : public Modules::Advertising::ICrossPromoAdvertisingAbTestData {
public:
    virtual Engine::Color XPromoInterstitialAppNameColor() const = 0;
    virtual Engine::Color XPromoInterstitialAppNameShadowColor() const = 0;
    virtual Engine::Color XPromoInterstitialBackgroundColor() const = 0;
    virtual float XPromoInterstitialSkipButtonShowDelay() const = 0;   // seconds
    virtual float XPromoInterstitialCloseButtonShowDelay() const = 0;  // seconds
    virtual int XPromoInGameStartLevel() const = 0;                    // lowest player level showing the window
    virtual bool XPromoInGameCloseOnClick() const = 0;
    virtual bool XPromoInterstitialIsVideoLooped() const = 0;
    virtual bool XPromoInterstitialCloseOnCLick() const = 0;
    // The window's layout per placement; a placement missing here has no window.
    virtual const InGamePlacements& CrossPromoInGameSettings() const = 0;
};

BREWDOCK_INTERFACE(ICrossPromoAbTestData, "CrossPromo", "ICrossPromoAbTestData") {
    type.Implements<Modules::Advertising::ICrossPromoAdvertisingAbTestData>()
        .Implements<Modules::Advertising::IAdvertisingAbTestData>()
        .Implements<Modules::General::Abstraction::IAbTestData>();
}

}  // namespace CrossPromo
