// The game's "watch a video for a reward" entry: holds one request and starts it at the first frame the
// advertising manager lets a rewarded video show at its placement.
#pragma once

#include <functional>
#include <string>

#include "ads/advertising/AdActionResultType.h"
#include "framework/helpers/SingletonSceneComponent.h"

namespace Modules::Advertising {

// Scene singleton, created on first access; main thread only. There is no time-out: a request waits until it
// starts or is cancelled.
class RequestVideoShowController : public General::SingletonSceneComponent<RequestVideoShowController> {
public:
    using ResultCallback = std::function<void(AdActionResultType)>;

    // Replaces a pending request without calling any of its callbacks. Only Success of the result means the
    // reward was earned; a request without a result callback never starts.
    void ShowVideo(ResultCallback showVideoCallBack, const std::string& adShowingPlacement,
                   std::function<void()> startShowingCallback = {}, std::function<void()> cancelShowingCallback = {});
    // Calls the pending cancel callback, then forgets the request; a video already started is not affected.
    void CancelRequest();
    void ClearCallbacks();
    bool IsRequestPending() const { return static_cast<bool>(showVideoCallBack); }
    const std::string& AdShowingPlacement() const { return adShowingPlacement; }

protected:
    void Update() override;

private:
    ResultCallback showVideoCallBack;
    std::string adShowingPlacement;
    std::function<void()> startShowingCallback;
    std::function<void()> cancelShowingCallback;
};

}  // namespace Modules::Advertising
