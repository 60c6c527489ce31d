// The cross-promotion module's remote record: the A/B-test service fills it by member name, in any letter case;
// the defaults hold until and unless the server sends other values. It has no behaviour of its own.
#pragma once

#include <initializer_list>
#include <string>

#include "ads/crosspromo/abtest/ICrossPromoAbTestData.h"
#include "core/types/TypeOf.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "framework/helpers/PlatformTypes.h"

namespace CrossPromo {

class CrossPromoAbTestData final : public ICrossPromoAbTestData {
public:
    // One default layout, for the main menu.
    CrossPromoAbTestData();
    // One default layout for each placement, in the given order.
    explicit CrossPromoAbTestData(std::initializer_list<Placement> placements);

    Engine::Color xPromoInterstitialAppNameColor{1, 1, 1, 1};
    Engine::Color xPromoInterstitialAppNameShadowColor{0, 0, 0, 1};
    Engine::Color xPromoInterstitialBackgroundColor{0, 0, 0, 1};
    float xPromoInterstitialSkipButtonShowDelay = 4;   // seconds
    float xPromoInterstitialCloseButtonShowDelay = 2;  // seconds
    // The server's own spellings: "Intersitital", and "CLick" below; letter case is ignored, letters are not.
    int xPromoIntersititalPresentationOffset = 4;
    int xPromoInterstitialMaxPerDay = 3;
    int xPromoFirstInterstitialShowNumber = 4;
    int xPromoInGameStartLevel = 1;
    bool xPromoInterstitialIsVideoLooped = false;
    bool xPromoInGameCloseOnClick = false;
    bool xPromoInterstitialCloseOnCLick = true;
    InGamePlacements crossPromoInGameSettings;  // a configured key replaces the whole map

    // The single-window layout that crossPromoInGameSettings superseded: still filled from the server, read by
    // nothing.
    Engine::Color xPromoInGameBackgroundColor{1, 1, 1, 1};
    Engine::Color xPromoInGameButtonColor{1, 1, 1, 1};
    std::string xPromoInGameText = "OUR OTHER GAMES";
    int xPromoInGameTextSize = 28;
    Engine::Vector2 xPromoInGameSize{400, 480};
    Engine::Vector2 xPromoInGamePosition{InGamePlacementData::NoPosition, InGamePlacementData::NoPosition};
    float xPromoInGameRotation = 0;
    Placement xPromoInGamePlacement = Placement::MainMenu;

    int XPromoIntersititalPresentationOffset() const override { return xPromoIntersititalPresentationOffset; }
    void SetXPromoIntersititalPresentationOffset(int value) override { xPromoIntersititalPresentationOffset = value; }
    int XPromoInterstitialMaxPerDay() const override { return xPromoInterstitialMaxPerDay; }
    void SetXPromoInterstitialMaxPerDay(int value) override { xPromoInterstitialMaxPerDay = value; }
    int XPromoFirstInterstitialShowNumber() const override { return xPromoFirstInterstitialShowNumber; }
    void SetXPromoFirstInterstitialShowNumber(int value) override { xPromoFirstInterstitialShowNumber = value; }

    Engine::Color XPromoInterstitialAppNameColor() const override { return xPromoInterstitialAppNameColor; }
    Engine::Color XPromoInterstitialAppNameShadowColor() const override { return xPromoInterstitialAppNameShadowColor; }
    Engine::Color XPromoInterstitialBackgroundColor() const override { return xPromoInterstitialBackgroundColor; }
    float XPromoInterstitialSkipButtonShowDelay() const override { return xPromoInterstitialSkipButtonShowDelay; }
    float XPromoInterstitialCloseButtonShowDelay() const override { return xPromoInterstitialCloseButtonShowDelay; }
    int XPromoInGameStartLevel() const override { return xPromoInGameStartLevel; }
    bool XPromoInGameCloseOnClick() const override { return xPromoInGameCloseOnClick; }
    bool XPromoInterstitialIsVideoLooped() const override { return xPromoInterstitialIsVideoLooped; }
    bool XPromoInterstitialCloseOnCLick() const override { return xPromoInterstitialCloseOnCLick; }
    const InGamePlacements& CrossPromoInGameSettings() const override { return crossPromoInGameSettings; }

    // Makes the class findable by its assembly-qualified name, for the required A/B records.
    static void RegisterTestDataClass();
};

#define CROSSPROMO_KEY_(member) Field(#member, &CrossPromoAbTestData::member)
BREWDOCK_CLASS(CrossPromoAbTestData, "CrossPromo", "CrossPromoAbTestData") {
    type.Implements<ICrossPromoAbTestData>()
        .Implements<Modules::Advertising::ICrossPromoAdvertisingAbTestData>()
        .Implements<Modules::Advertising::IAdvertisingAbTestData>()
        .Implements<Modules::General::Abstraction::IAbTestData>()
        .Constructor<>()
        .CROSSPROMO_KEY_(xPromoInterstitialAppNameColor)
        .CROSSPROMO_KEY_(xPromoInterstitialAppNameShadowColor)
        .CROSSPROMO_KEY_(xPromoInterstitialBackgroundColor)
        .CROSSPROMO_KEY_(xPromoInterstitialSkipButtonShowDelay)
        .CROSSPROMO_KEY_(xPromoInterstitialCloseButtonShowDelay)
        .CROSSPROMO_KEY_(xPromoIntersititalPresentationOffset)
        .CROSSPROMO_KEY_(xPromoInterstitialMaxPerDay)
        .CROSSPROMO_KEY_(xPromoFirstInterstitialShowNumber)
        .CROSSPROMO_KEY_(xPromoInGameStartLevel)
        .CROSSPROMO_KEY_(xPromoInterstitialIsVideoLooped)
        .CROSSPROMO_KEY_(xPromoInGameCloseOnClick)
        .CROSSPROMO_KEY_(xPromoInterstitialCloseOnCLick)
        .CROSSPROMO_KEY_(crossPromoInGameSettings)
        .CROSSPROMO_KEY_(xPromoInGameBackgroundColor)
        .CROSSPROMO_KEY_(xPromoInGameButtonColor)
        .CROSSPROMO_KEY_(xPromoInGameText)
        .CROSSPROMO_KEY_(xPromoInGameTextSize)
        .CROSSPROMO_KEY_(xPromoInGameSize)
        .CROSSPROMO_KEY_(xPromoInGamePosition)
        .CROSSPROMO_KEY_(xPromoInGameRotation)
        .CROSSPROMO_KEY_(xPromoInGamePlacement);
}
#undef CROSSPROMO_KEY_

}  // namespace CrossPromo
