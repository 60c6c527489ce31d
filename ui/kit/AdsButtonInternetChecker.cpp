// The countdown of a rewarded-video button's wait.
#include "ui/kit/AdsButtonInternetChecker.h"

#include <cmath>
#include <string>

#include "ads/advertising/IAdvertisingManager.h"
#include "engine/loop/Time.h"
#include "framework/ioc/Services.h"

// Switches between the normal and the waiting look on request, while the per-frame update runs the
// countdown only as long as the counter is active in the hierarchy. Both share the elapsed time,
// which each switch sets back to zero.
void AdsButtonInternetChecker::Awake() {
    if (availableInternetIcon) availableInternetIcon->SetActive(true);
}

void AdsButtonInternetChecker::SetDownloadingVideoState(bool isDownloading) {
    if (auto ads = Modules::General::Services::AdvertisingManager()) {
        if (isDownloading)
            ads->TryHideAdByModule(Modules::Advertising::AdModule::Banner);
        else
            ads->TryShowAdByModule(Modules::Advertising::AdModule::Banner, BannerPlacement);
    }
    if (adsButtonContainer) adsButtonContainer->SetActive(!isDownloading);
    if (adsButton) adsButton->SetInteractable(!isDownloading);
    if (downloadingButtonContainer) downloadingButtonContainer->SetActive(isDownloading);
    if (counter) counter->gameObject()->SetActive(isDownloading);
    counterStartTime = 0.0f;
}

void AdsButtonInternetChecker::Update() {
    if (!counter || !counter->gameObject()->activeInHierarchy()) return;
    counterStartTime += Engine::Time::deltaTime();
    // Rounding the elapsed time down shows 9 during the first second and 0 during the tenth; at 10
    // seconds the result is -1.
    const int left = COUNTDOWN_SECONDS - static_cast<int>(std::floor(counterStartTime));
    if (left < 0) {
        // Hiding the counter also stops this update through the guard above. The downloading look
        // stays until SetDownloadingVideoState(false).
        counter->gameObject()->SetActive(false);
        counterStartTime = 0.0f;
        return;
    }
    counter->SetText(std::to_string(left));
}
