// Shows the cross-promotion interstitial and keeps its day window in the key-value store, so the count
// survives restarts.
#pragma once

#include "ads/advertising/AdModuleImplementors.h"
#include "ads/advertising/AdvertisingController.h"

namespace Modules::Advertising {

class CrossPromoController : public AdvertisingController<CrossPromoModuleImplementor> {
public:
    static constexpr const char* InterstitialTimesShownKey = "interstitialTimesShown";
    static constexpr const char* InterstitialFirstShownKey = "interstitialFirstShown";
    static constexpr long long WindowSeconds = 86400;

    // Runs the day-window update first; the placement is not used.
    bool IsInterstitialAvailable(const std::string& placementName, const Info** availableService);
    // Never sends an availability check; NotAvailable when showing, without a service or without a ready module.
    void ShowInterstitial(const std::string& adShowingPlacement, ResultCallback callback);
    // A window older than a day (by the injected clock, in Unix seconds) starts again at 0 shows.
    void UpdateInterstitialDailyData();

    int CountInterstitialShownPerDay() const;
    long long FirstInterstitialShownDataInSeconds() const;  // -1 before the first show

protected:
    // The first show counted in a window stamps the window's start, whatever the show's result.
    void AdvertisingService_OnAdShow(IAdvertisingService* service, AdModule adModule, AdActionResultType result,
                                     int delay, Text errorDescription, Text adIdentifier) override;
};

}  // namespace Modules::Advertising
