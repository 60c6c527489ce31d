// The MAX interstitial's load, show and SDK answers.
#include "ads/max/MaxInterstitialModuleImplementor.h"

#include "ads/max/MaxUtils.h"
#include "ads/max/XUMaxSettings.h"
#include "core/text/Format.h"
#include "engine/loop/Debug.h"

namespace Modules::Max {

using Advertising::AdActionResultType;

// Keeps an interstitial loading and turns the SDK's display, close and revenue events into the
// module's own. ShowInterstitial only passes the request on; the outcome arrives later through the
// handlers subscribed here, and both a close and a failed display start the next load. MaxModule
// handles the answer to that load and calls LoadInterstitial again, through Load, after a failure.
MaxInterstitialModuleImplementor::MaxInterstitialModuleImplementor(Advertising::IAdvertisingService* owner)
    : MaxModule(owner, AppLovinMax::MaxSdkCallbacks::Interstitial()) {
    (void)isFirstLoad;
    Subscribe(callbacks.OnAdDisplayedEvent, [this](const std::string& adUnitId, const AppLovinMax::AdInfo&) {
        Invoke_OnAdShow(AdActionResultType::Success, ShowDelay(), "", adUnitId);
    });
    Subscribe(callbacks.OnAdDisplayFailedEvent,
              [this](const std::string& adUnitId, const AppLovinMax::ErrorInfo& error, const AppLovinMax::AdInfo&) {
                  // Loading first clears the availability flag, so listeners of the error event no
                  // longer see the failed ad as available. StartRequest moves the request time
                  // alone, so ShowDelay below still counts from the last load's answer.
                  LoadInterstitial();
                  Invoke_OnAdShow(AdActionResultType::Error, ShowDelay(), ErrorText(error), adUnitId);
              });
    Subscribe(callbacks.OnAdHiddenEvent, [this](const std::string& adUnitId, const AppLovinMax::AdInfo&) {
        LoadInterstitial();
        // The SDK's hidden event carries no result, so Skip stands for an ordinary close here.
        Invoke_OnAdHide(AdActionResultType::Skip, "", adUnitId);
    });
    Subscribe(callbacks.OnAdRevenuePaidEvent, [this](const std::string& adUnitId, const AppLovinMax::AdInfo& info) {
        Engine::Debug::Log(Core::Format("---> Inter1 revenue paid {0}", info.Revenue));
        Invoke_OnImpressionDataReceive(MaxUtils::GetRevenueInfo(Module(), info), adUnitId,
                                       static_cast<float>(info.Revenue));
    });
}

std::string MaxInterstitialModuleImplementor::InterstitialId() const {
    return XUMaxSettings::DoesInstanceExist() ? XUMaxSettings::Instance()->InterstitialId : "";
}

std::string MaxInterstitialModuleImplementor::AmazonSlotId() const {
    return XUMaxSettings::DoesInstanceExist() ? XUMaxSettings::Instance()->AmazonInterstitialSlotId : "";
}

void MaxInterstitialModuleImplementor::LoadInterstitial() {
    // The flag stays false until MaxModule receives a successful answer; a failed one leaves it
    // false through the wait for the retry.
    SetIsInterstitialAvailable(false);
    StartRequest();
    std::string unit = InterstitialId();
    Engine::Debug::Log("[MaxInterstitialModuleImplementor - LoadInterstitial] " + unit);
    AppLovinMax::MaxSdk::LoadInterstitial(unit);
    Invoke_OnAdRequested(unit);
}

void MaxInterstitialModuleImplementor::ShowInterstitial(const std::string& placementName) {
    AppLovinMax::MaxSdk::ShowInterstitial(InterstitialId(), placementName);
}

}  // namespace Modules::Max
