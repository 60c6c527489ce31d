// The banner's availability walk, show and hide.
#include "ads/advertising/BannerController.h"

namespace Modules::Advertising {

// Puts up at most one banner, taken from the first service in list order that reports one ready. A
// show request walks the services, stores the callback as pending and starts the module, whose
// show event then answers the request. isShowing and activeBanner are set before the module is
// started and cleared before it is told to hide, so an event raised inside either call already
// meets the new state.
bool BannerController::IsBannerAvailable(const std::string& placementName, const Info** availableService) {
    *availableService = nullptr;
    for (const auto& info : advertisingServiceInfos) {
        bool available = info.controlledElement->IsBannerAvailable();
        analyticsTracker->SendAdAvailabilityCheck(*info.advertisingService, AdModule::Banner, available, placementName,
                                                  "");
        if (available) {
            *availableService = &info;
            return true;
        }
    }
    return false;
}

void BannerController::ShowBanner(const std::string& adShowingPlacement, ResultCallback callback) {
    if (!adShowingPlacement.empty()) advertisingPlacement = adShowingPlacement;
    ShowBanner(std::move(callback));
}

void BannerController::ShowBanner(ResultCallback callback) {
    if (isShowing) {
        if (callback) callback(AdActionResultType::Success);
        return;
    }
    const Info* info = nullptr;
    if (!advertisingServiceInfos.empty() && IsBannerAvailable(advertisingPlacement, &info)) {
        SetPending(std::move(callback));
        isShowing = true;
        activeBanner = info->controlledElement;
        // The local copy keeps the module alive through the call even if an event inside it hides
        // the banner and clears activeBanner.
        std::shared_ptr<BannerModuleImplementor> module = activeBanner;
        StartShow([&] { module->ShowBanner(advertisingPlacement); });
        // When isShowing is already false again, the show ended within the call and the module
        // must not stay stored as active.
        if (!isShowing) activeBanner = nullptr;
        return;
    }
    if (callback) callback(AdActionResultType::NotAvailable);
}

void BannerController::HideBanner(ResultCallback callback) {
    if (isShowing) {
        if (!activeBanner) {
            if (callback) callback(AdActionResultType::Error);
            General::CustomDebug::Log("No active banner showing");
            return;
        }
        isShowing = false;
        std::shared_ptr<BannerModuleImplementor> module = std::exchange(activeBanner, nullptr);
        module->HideBanner();
    }
    // Success is given once the module has been told to hide, without waiting for its hide event.
    if (callback) callback(AdActionResultType::Success);
}

void BannerController::AdvertisingService_OnAdShow(IAdvertisingService* service, AdModule adModule,
                                                   AdActionResultType result, int delay, Text errorDescription,
                                                   Text adIdentifier) {
    // The base handling runs first, so the requester's callback comes after it.
    AdvertisingController::AdvertisingService_OnAdShow(service, adModule, result, delay, errorDescription,
                                                       adIdentifier);
    AnswerPending(result);
}

}  // namespace Modules::Advertising
