// The MAX rewarded video's load, show and SDK answers.
#include "ads/max/MaxRewardedAdModuleImplementor.h"

#include "ads/max/MaxUtils.h"
#include "ads/max/XUMaxSettings.h"
#include "core/text/Format.h"
#include "engine/loop/Debug.h"

namespace Modules::Max {

using Advertising::AdActionResultType;

// Loads and shows the rewarded video and decides from the SDK's events how a showing ended.
// ShowVideo clears isWatched, the reward event sets it, and the hidden event reads it to tell a
// skipped video from a watched one. A close or a failed display also starts the next load, whose
// answer and retries MaxModule handles.
MaxRewardedAdModuleImplementor::MaxRewardedAdModuleImplementor(Advertising::IAdvertisingService* owner)
    : MaxModule(owner, AppLovinMax::MaxSdkCallbacks::Rewarded()) {
    (void)isFirstLoad;
    Subscribe(callbacks.OnAdDisplayedEvent, [this](const std::string& adUnitId, const AppLovinMax::AdInfo&) {
        Invoke_OnAdShow(AdActionResultType::Success, ShowDelay(), "", adUnitId);
    });
    Subscribe(callbacks.OnAdRevenuePaidEvent, [this](const std::string& adUnitId, const AppLovinMax::AdInfo& info) {
        Engine::Debug::Log(Core::Format("---> Rewarded1 revenue {0}", info.Revenue));
        Invoke_OnImpressionDataReceive(MaxUtils::GetRevenueInfo(Module(), info), adUnitId,
                                       static_cast<float>(info.Revenue));
    });
    Subscribe(callbacks.OnAdHiddenEvent, [this](const std::string& adUnitId, const AppLovinMax::AdInfo&) {
        LoadRewardedAd();
        // With a reward already received, Success has been reported and the close only reloads.
        // Without one, isWatched is still false from ShowVideo and the close reports Skip.
        if (!isWatched) Invoke_OnAdHide(AdActionResultType::Skip, "", adUnitId);
    });
    Subscribe(callbacks.OnAdDisplayFailedEvent,
              [this](const std::string& adUnitId, const AppLovinMax::ErrorInfo& error, const AppLovinMax::AdInfo&) {
                  // The new load resets the request time but not the answer time, so ShowDelay
                  // still measures from the last load's answer.
                  LoadRewardedAd();
                  Invoke_OnAdShow(AdActionResultType::Error, ShowDelay(), ErrorText(error), adUnitId);
              });
    Subscribe(callbacks.OnAdReceivedRewardEvent,
              [this](const std::string& adUnitId, const AppLovinMax::Reward&, const AppLovinMax::AdInfo&) {
                  // Success is raised at the reward rather than at the close; the flag keeps the
                  // later hidden event from adding a Skip.
                  isWatched = true;
                  Invoke_OnAdHide(AdActionResultType::Success, "", adUnitId);
              });
}

std::string MaxRewardedAdModuleImplementor::RewardedId() const {
    return XUMaxSettings::DoesInstanceExist() ? XUMaxSettings::Instance()->RewardedId : "";
}

std::string MaxRewardedAdModuleImplementor::AmazonSlotId() const {
    return XUMaxSettings::DoesInstanceExist() ? XUMaxSettings::Instance()->AmazonRewardedSlotId : "";
}

void MaxRewardedAdModuleImplementor::LoadRewardedAd() {
    SetIsVideoAvailable(false);
    StartRequest();
    std::string unit = RewardedId();
    AppLovinMax::MaxSdk::LoadRewardedAd(unit);
    Invoke_OnAdRequested(unit);
}

void MaxRewardedAdModuleImplementor::ShowVideo(const std::string& placementName) {
    std::string unit = RewardedId();
    Engine::Debug::Log("[MaxRewardedAdModuleImplementor - ShowVideo] " + unit);
    // This must come before the SDK call: a flag left true by the last showing would suppress the
    // Skip of this one.
    isWatched = false;
    AppLovinMax::MaxSdk::ShowRewardedAd(unit, placementName);
}

}  // namespace Modules::Max
