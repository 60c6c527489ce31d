// The cross-promotion interstitial's show and its stored day window.
#include "ads/advertising/CrossPromoController.h"

#include "core/time/DateTime.h"
#include "framework/storage/CustomPlayerPrefs.h"

namespace Modules::Advertising {

using General::CustomPlayerPrefs;

namespace {
// Keeps a day window for the cross-promotion interstitial in two stored integers: the number of
// shows and the Unix second of the window's first show. An availability check first clears an
// expired count and then looks for a ready module. A show goes through that check, adds one to the
// count and only then starts the module, so the show event that follows already finds the new
// count. When that count is 1, the event handler stamps the start of the window.
long long UnixNowSeconds() {
    return (Core::DateTime::UtcNow().Ticks() - Core::DateTime::UnixEpoch().Ticks()) / Core::TimeSpan::TicksPerSecond;
}
}  // namespace

int CrossPromoController::CountInterstitialShownPerDay() const {
    return CustomPlayerPrefs::GetInt(InterstitialTimesShownKey, 0);
}

// The -1 default makes a missing stamp look far older than a day, so the update below clears the
// count until a first show is stamped.
long long CrossPromoController::FirstInterstitialShownDataInSeconds() const {
    return CustomPlayerPrefs::GetInt(InterstitialFirstShownKey, -1);
}

void CrossPromoController::UpdateInterstitialDailyData() {
    // The comparison is strict: with a stamp of 1000, second 87400 is exactly 86400 later and
    // keeps the count, while 87401 clears it. Only the count is cleared; the old stamp stays until
    // the next show event, so repeated checks before then simply write 0 again.
    if (UnixNowSeconds() - FirstInterstitialShownDataInSeconds() > WindowSeconds) {
        CustomPlayerPrefs::SetInt(InterstitialTimesShownKey, 0);
    }
}

bool CrossPromoController::IsInterstitialAvailable(const std::string&, const Info** availableService) {
    UpdateInterstitialDailyData();
    bool ready = FindReady(availableService,
                           [](const CrossPromoModuleImplementor& module) { return module.IsInterstitialAvailable(); });
    // FindReady can leave the last visited info behind when nothing is ready, so it is cleared and
    // callers see a non-null info only together with true.
    if (!ready) *availableService = nullptr;
    return ready;
}

void CrossPromoController::ShowInterstitial(const std::string& adShowingPlacement, ResultCallback callback) {
    advertisingPlacement = adShowingPlacement;
    const Info* info = nullptr;
    // The availability call stands first so that the window is brought up to date even when an ad
    // is already showing; the increment below then starts from the current window's count.
    if (IsInterstitialAvailable(adShowingPlacement, &info) && !isShowing && !advertisingServiceInfos.empty()) {
        SetPending(std::move(callback));
        CustomPlayerPrefs::SetInt(InterstitialTimesShownKey, CountInterstitialShownPerDay() + 1);
        isShowing = true;
        // The local shared pointer keeps the module alive for the whole start call, even if the
        // info list changes meanwhile.
        std::shared_ptr<CrossPromoModuleImplementor> module = info->controlledElement;
        StartShow([&] { module->ShowInterstitial(); });
        return;
    }
    if (callback) callback(AdActionResultType::NotAvailable);
}

void CrossPromoController::AdvertisingService_OnAdShow(IAdvertisingService* service, AdModule adModule,
                                                       AdActionResultType result, int delay, Text errorDescription,
                                                       Text adIdentifier) {
    AdvertisingController::AdvertisingService_OnAdShow(service, adModule, result, delay, errorDescription,
                                                       adIdentifier);
    // Only the show that raised the count from 0 to 1 stamps the time. A second show finds 2 and
    // leaves the stamp alone, so the window runs from its first show and does not slide.
    if (CountInterstitialShownPerDay() == 1) {
        CustomPlayerPrefs::SetInt(InterstitialFirstShownKey, static_cast<int>(UnixNowSeconds()));
    }
}

}  // namespace Modules::Advertising
