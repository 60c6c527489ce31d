// The ad simulator's settings asset "AdvertisingEditorSettings"; without the asset its defaults apply.
#pragma once

#include <vector>

#include "ads/simulator/AdvertisingEditorSettingsTypes.h"
#include "framework/helpers/ScriptableSingleton.h"

namespace Modules::Advertising {

class AdvertisingEditorSettings final : public General::ScriptableSingleton<AdvertisingEditorSettings> {
public:
    // Registers the JSON loader of "AdvertisingEditorSettings.json"; a missing or wrongly-typed field keeps its
    // default.
    static void RegisterAsset();

    const CustomBannerSettings& EditorBannerSettings() const { return customBannerSettings; }
    const VideoSettings& EditorVideoSettings() const { return videoSettings; }
    const InterstitialSettings& EditorInterstitialModuleSettings() const { return interstitialModuleSettings; }
    const RewardedVideoSettings& EditorRewardedVideoModuleSettings() const { return rewardedVideoModuleSettings; }
    // The kinds of supportedModules, in the order banner, interstitial, rewarded video.
    std::vector<AdModule> SupportedModules() const;

    AdModule supportedModules =
        static_cast<AdModule>(static_cast<int>(AdModule::RewardedVideo) | static_cast<int>(AdModule::Interstitial) |
                              static_cast<int>(AdModule::Banner));
    CustomBannerSettings customBannerSettings;
    VideoSettings videoSettings;
    InterstitialSettings interstitialModuleSettings;
    RewardedVideoSettings rewardedVideoModuleSettings;
};

}  // namespace Modules::Advertising
