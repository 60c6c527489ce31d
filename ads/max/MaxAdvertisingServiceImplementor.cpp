// Making the MAX modules from the settings asset and starting their first loads.
#include "ads/max/MaxAdvertisingServiceImplementor.h"

#include "ads/max/XUMaxManager.h"
#include "ads/max/XUMaxSettings.h"
#include "engine/loop/Debug.h"
#include "framework/helpers/CustomDebug.h"

namespace Modules::Max {

using General::ServicesInitialization::InitializationStatus;

// Each module is held twice: as its own type for Initialize and the accessors, and in
// supportedAdsModules for users of the common interface. One that is not made stays null and is
// passed over later.
MaxAdvertisingServiceImplementor::MaxAdvertisingServiceImplementor() {
    if (!XUMaxSettings::DoesInstanceExist()) {
        Engine::Debug::LogError("[MaxAdvertisingServiceImplementor] Need XUMaxSettings to init Max");
        return;
    }
    auto settings = XUMaxSettings::Instance();
    // The flag and the unit id are both required: an enabled banner with an empty id gets no
    // module.
    if (settings->IsBannerEnabled && !settings->BannerId.empty()) {
        bannerModule = std::make_shared<MaxBannerModuleImplementor>(this);
        supportedAdsModules.push_back(bannerModule);
    }
    if (settings->IsInterstitialEnabled && !settings->InterstitialId.empty()) {
        interstitialModule = std::make_shared<MaxInterstitialModuleImplementor>(this);
        supportedAdsModules.push_back(interstitialModule);
    }
    if (settings->IsRewardedEnabled && !settings->RewardedId.empty()) {
        rewardedModule = std::make_shared<MaxRewardedAdModuleImplementor>(this);
        supportedAdsModules.push_back(rewardedModule);
    }
}

void MaxAdvertisingServiceImplementor::SetUserConsent(bool isConsentAvailable) {
    General::CustomDebug::Log(std::string("[SetUserConsent] MaxAdvertisingServiceImplementor isConsentAvailable: ") +
                              (isConsentAvailable ? "True" : "False"));
    // The choice goes both to the manager and to the MAX SDK directly, so a change here has to
    // keep the two alike.
    XUMaxManager::SetUserConsent(isConsentAvailable);
    AppLovinMax::MaxSdk::SetHasUserConsent(isConsentAvailable);
}

// Each path raises OnServiceInitialized once: Failed for a missing asset or key, Success
// otherwise, even if no module was made.
void MaxAdvertisingServiceImplementor::Initialize() {
    Engine::Debug::Log("[max.ads] initialize");
    // The constructor only logs a missing asset; here the failure reaches the listeners.
    if (!XUMaxSettings::DoesInstanceExist()) {
        Engine::Debug::LogError("[MaxAdvertisingServiceImplementor - Initialize] Need XUMaxSettings asset to init Max");
        OnServiceInitialized.Raise(this, InitializationStatus::Failed);
        return;
    }
    if (XUMaxSettings::Instance()->SdkKey.empty()) {
        Engine::Debug::LogError("[MaxAdvertisingServiceImplementor - Initialize] no SdkKey specified in XUMaxSettings");
        OnServiceInitialized.Raise(this, InitializationStatus::Failed);
        return;
    }
    // The loads are started without checking an outcome, so Success says nothing about whether an
    // ad is available.
    if (interstitialModule) interstitialModule->LoadInterstitial();
    if (rewardedModule) rewardedModule->LoadRewardedAd();
    if (bannerModule) bannerModule->LoadBanner();
    OnServiceInitialized.Raise(this, InitializationStatus::Success);
}

}  // namespace Modules::Max
