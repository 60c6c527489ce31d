// The module's own game-moment interstitial switches: before the result, after the background and between
// segments on.
#pragma once

#include "ads/advertising/IInterstitialForGameStateAbTestData.h"

namespace Modules::Advertising {

// Holds five independent on/off switches for interstitials at moments of the game and serves them
// through the A/B record interface. The getters and setters pass straight through to the fields,
// so the record decides nothing itself; whoever reads it applies the switches. Setting one switch
// never alters another.
class DefaultInterstitialForGameStateTestData : public IInterstitialForGameStateAbTestData {
public:
    bool isNeedShowInterstitialBeforeResult = true;
    // Off while the before-result switch is on, so by default a result has one interstitial moment
    // and not two. Nothing here makes the pair exclusive: setting this to true leaves both on.
    bool isNeedShowInterstitialAfterResult = false;
    bool isNeedShowInterstitialAfterBackground = true;
    bool isNeedShowInterstitialAfterSegment = true;
    // The other switch that starts off; a game restart brings no interstitial by default unless a
    // setter turns it on.
    bool isNeedShowInGameRestartInterstitial = false;

    bool IsNeedShowInterstitialBeforeResult() const override { return isNeedShowInterstitialBeforeResult; }
    void SetIsNeedShowInterstitialBeforeResult(bool value) override { isNeedShowInterstitialBeforeResult = value; }
    bool IsNeedShowInterstitialAfterResult() const override { return isNeedShowInterstitialAfterResult; }
    void SetIsNeedShowInterstitialAfterResult(bool value) override { isNeedShowInterstitialAfterResult = value; }
    bool IsNeedShowInterstitialAfterBackground() const override { return isNeedShowInterstitialAfterBackground; }
    void SetIsNeedShowInterstitialAfterBackground(bool value) override {
        isNeedShowInterstitialAfterBackground = value;
    }
    bool IsNeedShowInterstitialAfterSegment() const override { return isNeedShowInterstitialAfterSegment; }
    void SetIsNeedShowInterstitialAfterSegment(bool value) override { isNeedShowInterstitialAfterSegment = value; }
    bool IsNeedShowInGameRestartInterstitial() const override { return isNeedShowInGameRestartInterstitial; }
    void SetIsNeedShowInGameRestartInterstitial(bool value) override { isNeedShowInGameRestartInterstitial = value; }
};

// The registration names the general, advertising and game-moment interfaces and the constructor
// without arguments. A new interface added to the class should be listed here too, since this list
// is written by hand and does not follow the base clause.
BREWDOCK_CLASS(DefaultInterstitialForGameStateTestData, "Modules.Advertising",
               "DefaultInterstitialForGameStateTestData") {
    type.Implements<Modules::General::Abstraction::IAbTestData>()
        .Implements<IAdvertisingAbTestData>()
        .Implements<IInterstitialForGameStateAbTestData>()
        .Constructor<>();
}

}  // namespace Modules::Advertising
