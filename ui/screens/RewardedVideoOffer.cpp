// Asking for a reward offer's video.
#include "ui/screens/RewardedVideoOffer.h"

#include "ads/advertising/RequestVideoShowController.h"
#include "engine/loop/Application.h"
#include "ui/popups/PopupManager.h"

namespace RewardedVideoOffer {

// Asks for a video only when the network is reachable, and otherwise shows a popup and drops both
// callbacks uncalled. A true result means just that the request was made; the outcome arrives
// through onResult.
bool Ask(const std::string& placement, const Engine::Ref<AdsButtonInternetChecker>& checker,
         const Engine::Ref<Engine::Transform>& popupRoot, std::function<void(bool)> onResult,
         std::function<void()> onStart) {
    if (Engine::Application::internetReachability() == Engine::NetworkReachability::NotReachable) {
        PopupManager::Instance()->ShowMessagePopup({}, {}, popupRoot);
        return false;
    }
    // Set before the request, so that even an immediate answer clears it afterwards.
    if (checker) checker->SetDownloadingVideoState(true);
    Modules::Advertising::RequestVideoShowController::Instance()->ShowVideo(
        [checker, onResult = std::move(onResult)](Modules::Advertising::AdActionResultType result) {
            if (checker) checker->SetDownloadingVideoState(false);
            if (onResult) onResult(result == Modules::Advertising::AdActionResultType::Success);
        },
        placement, std::move(onStart),
        [checker] {
            // This path ends the waiting look without calling onResult, so callers must not count
            // on an answer.
            if (checker) checker->SetDownloadingVideoState(false);
        });
    return true;
}

}  // namespace RewardedVideoOffer
