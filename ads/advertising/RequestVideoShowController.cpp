// Polling the pending rewarded request once per frame.
#include "ads/advertising/RequestVideoShowController.h"

#include <utility>

#include "ads/advertising/AdvertisingManager.h"

namespace Modules::Advertising {

// Keeps one rewarded request in the controller's fields and polls it from Update. ShowVideo only
// stores the request; Update asks the manager each frame and, once the placement is available,
// empties the callbacks, runs the start callback and passes the result callback on to the show.
// The result callback doubles as the pending flag.
void RequestVideoShowController::ShowVideo(ResultCallback callback, const std::string& placement,
                                           std::function<void()> onStart, std::function<void()> onCancel) {
    showVideoCallBack = std::move(callback);
    adShowingPlacement = placement;
    startShowingCallback = std::move(onStart);
    cancelShowingCallback = std::move(onCancel);
}

void RequestVideoShowController::CancelRequest() {
    // Moved out before the clearing, so the cancel callback runs with the request already gone and
    // a new request made inside it survives.
    std::function<void()> cancel = std::move(cancelShowingCallback);
    ClearCallbacks();
    if (cancel) cancel();
}

void RequestVideoShowController::ClearCallbacks() {
    showVideoCallBack = nullptr;
    startShowingCallback = nullptr;
    cancelShowingCallback = nullptr;
}

void RequestVideoShowController::Update() {
    if (!showVideoCallBack) return;
    auto manager = AdvertisingManager::Instance();
    if (!manager || !manager->IsAdModuleByPlacementAvailable(AdModule::RewardedVideo, adShowingPlacement)) return;
    // Forgotten before the start runs, so a request made from inside the callbacks stays pending.
    ResultCallback result = std::exchange(showVideoCallBack, nullptr);
    std::function<void()> start = std::exchange(startShowingCallback, nullptr);
    // From here on CancelRequest finds nothing to call for this video.
    cancelShowingCallback = nullptr;
    if (start) start();
    manager->TryShowAdByModule(AdModule::RewardedVideo, adShowingPlacement, std::move(result));
}

}  // namespace Modules::Advertising
