// Optional remote switches of the interstitials tied to game moments (result, background, segments, restart).
#pragma once

#include "ads/advertising/IAdvertisingAbTestData.h"

namespace Modules::Advertising {

// Adds five separate on/off switches, each a getter and a setter, to the advertising remote
// settings. The interface stores nothing and fixes no default, so an implementer supplies both the
// storage and the value a switch has before it is first set.
class IInterstitialForGameStateAbTestData : public IAdvertisingAbTestData {
public:
    // Before and after the result are two switches, so either can be on without the other.
    virtual bool IsNeedShowInterstitialBeforeResult() const = 0;
    virtual void SetIsNeedShowInterstitialBeforeResult(bool value) = 0;
    virtual bool IsNeedShowInterstitialAfterResult() const = 0;
    virtual void SetIsNeedShowInterstitialAfterResult(bool value) = 0;
    virtual bool IsNeedShowInterstitialAfterBackground() const = 0;
    virtual void SetIsNeedShowInterstitialAfterBackground(bool value) = 0;
    virtual bool IsNeedShowInterstitialAfterSegment() const = 0;
    virtual void SetIsNeedShowInterstitialAfterSegment(bool value) = 0;
    virtual bool IsNeedShowInGameRestartInterstitial() const = 0;
    virtual void SetIsNeedShowInGameRestartInterstitial(bool value) = 0;
};

// Names the direct base and IAbTestData as well; if the C++ base changes, this list has to follow.
BREWDOCK_INTERFACE(IInterstitialForGameStateAbTestData, "Modules.Advertising", "IInterstitialForGameStateAbTestData") {
    type.Implements<IAdvertisingAbTestData>().Implements<Modules::General::Abstraction::IAbTestData>();
}

}  // namespace Modules::Advertising
