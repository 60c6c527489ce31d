// Shows rewarded videos through the first started service with one loaded; only Success earns the reward.
#pragma once

#include "ads/advertising/AdModuleImplementors.h"
#include "ads/advertising/FullScreenAdController.h"

namespace Modules::Advertising {

// Fits the shared full-screen flow to rewarded videos. The public calls forward to the base's
// IsAvailable, Show and Hide, while the protected overrides supply what differs by format: the
// module kind, the readiness test and the call that starts the video.
class RewardedVideoController : public FullScreenAdController<RewardedVideoModuleImplementor> {
public:
    bool IsRewardedVideoAvailable(const Info** availableService) const { return IsAvailable(availableService); }
    void ShowVideo(const std::string& adShowingPlacement, ResultCallback callback) {
        Show(adShowingPlacement, std::move(callback));
    }
    void HideRewardedVideo(ResultCallback callback) {
        Hide(std::move(callback), "HideRewardedVideo method for IRewardedVideo not implemented");
    }

protected:
    AdModule Kind() const override { return AdModule::RewardedVideo; }
    bool IsReady(const RewardedVideoModuleImplementor& module) const override { return module.IsVideoAvailable(); }
    // Returns nothing, so the outcome has to reach the caller's callback through the module's
    // events.
    void ShowOn(RewardedVideoModuleImplementor& module, const std::string& placement) override {
        module.ShowVideo(placement);
    }
};

}  // namespace Modules::Advertising
