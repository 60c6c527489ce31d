// The cross-promotion interstitial module the ad manager drives: it turns the service's interstitial events into
// module events.
#pragma once

#include "ads/advertising/AdModuleImplementors.h"
#include "ads/crosspromo/AdImpressionResult.h"
#include "ads/crosspromo/AdType.h"
#include "core/events/Event.h"

namespace CrossPromo {

class CrossPromoPluginModuleImplementor final : public Modules::Advertising::CrossPromoModuleImplementor {
public:
    // Subscribes to the service's started, closed and available events, in that order.
    explicit CrossPromoPluginModuleImplementor(Modules::Advertising::IAdvertisingService* service);
    ~CrossPromoPluginModuleImplementor() override;

    // The interstitial source only: a ready in-game video does not count.
    bool IsInterstitialAvailable() const override;
    // Without a callback, so a refused show gives no event at all; the placement is "Interstitial".
    void ShowInterstitial() override;

private:
    void OnAdStarted(AdType type);
    void OnAdClosed(AdType type, const AdImpressionResult& result);
    void OnAdAvailable(AdType type);

    Core::SubscriptionToken startedToken;
    Core::SubscriptionToken closedToken;
    Core::SubscriptionToken availableToken;
};

}  // namespace CrossPromo
