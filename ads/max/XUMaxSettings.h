// The MAX settings asset "XUMaxSettings": SDK key, ad unit ids, banner options, adapters and the consent classes.
#pragma once

#include <string>
#include <vector>

#include "framework/helpers/ScriptableSingleton.h"
#include "sdks/max/MaxSdk.h"

namespace Modules::Max {

class XUMaxSettings final : public General::ScriptableSingleton<XUMaxSettings> {
public:
    // The adapters in use unless the asset overrides them, in this order.
    static const std::vector<std::string>& DefaultAdapters();
    // Whether the asset exists and its enabled list holds the name (exact match); nothing here calls it.
    static bool IsAdapterEnabled(const std::string& adapterName);

    // Registers the JSON loader of "XUMaxSettings.json"; a missing or wrongly-typed field keeps its default.
    static void RegisterAsset();

    // AdaptersOverride when IsNonDefaultAdaptersInUse, else DefaultAdapters.
    const std::vector<std::string>& EnabledAdapters() const;

    std::string SdkKey;  // empty: the ad service fails to start
    std::string AmazonAppId;
    bool IsBannerEnabled = true;
    std::string BannerId;
    std::string AmazonBannerSlotId;
    bool IsInterstitialEnabled = true;
    std::string InterstitialId;
    std::string AmazonInterstitialSlotId;
    bool IsRewardedEnabled = true;
    std::string RewardedId;
    std::string AmazonRewardedSlotId;
    AppLovinMax::BannerPosition BannerPosition = AppLovinMax::BannerPosition::BottomCenter;
    int PhoneBannerWidth = 320;
    int TabletBannerWidth = 728;
    // Adaptive banners are sized based on device width for positions that stretch full width (TopCenter and
    // BottomCenter).
    bool EnableAdaptiveBanners = false;
    bool ForceBanners = false;  // showing banners instead of leader on tablets
    bool ShouldStopAutoRefreshOnAdExpand = true;
    bool IsLduModeEnabled = true;  // Facebook Limited Data Use mode
    bool IsNonDefaultAdaptersInUse = false;
    std::vector<std::string> AdaptersOverride;
    // Assembly-qualified names of the classes that receive the user's consent, e.g.
    // "Modules.Firebase.FirebaseManager, Modules.Firebase".
    std::vector<std::string> ConsentApiClasses;
};

}  // namespace Modules::Max
