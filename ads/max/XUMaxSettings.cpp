// Reading the MAX settings asset.
#include "ads/max/XUMaxSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"

namespace Modules::Max {

namespace {

// Fills the settings object from JSON and answers which adapters are enabled. RegisterAsset
// registers a loader that calls one Read per field, and the type of the field selects the
// overload. Each Read checks the JSON type before converting, so a missing or mistyped entry
// leaves the field's initial value in place instead of throwing.
void Read(const nlohmann::json& object, const char* key, std::string& field) {
    auto it = object.find(key);
    if (it != object.end() && it->is_string()) field = it->get<std::string>();
}

void Read(const nlohmann::json& object, const char* key, bool& field) {
    auto it = object.find(key);
    if (it != object.end() && it->is_boolean()) field = it->get<bool>();
}

void Read(const nlohmann::json& object, const char* key, int& field) {
    auto it = object.find(key);
    // A number written with a fraction, such as 320.0, is not an integer to the JSON library and
    // is ignored; 320 is taken.
    if (it != object.end() && it->is_number_integer()) field = it->get<int>();
}

// Entries that are not texts are dropped; a field that is not a list keeps its default.
void Read(const nlohmann::json& object, const char* key, std::vector<std::string>& field) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_array()) return;
    // Clearing happens after the type check, so an empty list in the asset empties the field,
    // while a missing one leaves it alone.
    field.clear();
    for (const auto& entry : *it) {
        if (entry.is_string()) field.push_back(entry.get<std::string>());
    }
}

// By member name ("BottomCenter") or by number.
void Read(const nlohmann::json& object, const char* key, AppLovinMax::BannerPosition& field) {
    auto it = object.find(key);
    if (it == object.end()) return;
    // The count relies on BottomRight being the last member and on the values running from 0
    // without gaps. A member added after it would be refused both by number and by name.
    constexpr int count = static_cast<int>(AppLovinMax::BannerPosition::BottomRight) + 1;
    if (it->is_number_integer()) {
        int value = it->get<int>();
        if (value >= 0 && value < count) field = static_cast<AppLovinMax::BannerPosition>(value);
        return;
    }
    if (!it->is_string()) return;
    for (int value = 0; value < count; ++value) {
        auto position = static_cast<AppLovinMax::BannerPosition>(value);
        // The match is exact and case-sensitive, so "bottomcenter" leaves the field unchanged.
        if (it->get<std::string>() == AppLovinMax::BannerPositionName(position)) field = position;
    }
}

}  // namespace

const std::vector<std::string>& XUMaxSettings::DefaultAdapters() {
    // Built once at the first call and kept until the program ends, so the returned reference
    // stays valid.
    static const std::vector<std::string> adapters{
        "ByteDanceAdapter", "FacebookAdapter",  "FyberAdapter",       "GoogleAdapter",   "IronSourceAdapter",
        "MintegralAdapter", "EngineAdsAdapter", "VungleAdapter",      "AdColonyAdapter", "GoogleAdManagerAdapter",
        "HyprMXAdapter",    "InMobiAdapter",    "OguryPresageAdapter"};
    return adapters;
}

bool XUMaxSettings::IsAdapterEnabled(const std::string& adapterName) {
    // Without the asset the answer is false even for a name in DefaultAdapters.
    if (!DoesInstanceExist()) return false;
    const auto& enabled = Instance()->EnabledAdapters();
    return std::find(enabled.begin(), enabled.end(), adapterName) != enabled.end();
}

const std::vector<std::string>& XUMaxSettings::EnabledAdapters() const {
    // The override replaces the defaults rather than adding to them: with the flag on and
    // AdaptersOverride empty, no adapter is enabled.
    return IsNonDefaultAdaptersInUse ? AdaptersOverride : DefaultAdapters();
}

void XUMaxSettings::RegisterAsset() {
    // A new settings field needs its own Read line here, or its value in the asset is ignored. For
    // example, "PhoneBannerWidth": 360 replaces the initial 320, but the text "360" does not.
    Engine::Resources::RegisterJsonAsset<XUMaxSettings>([](XUMaxSettings& settings, const nlohmann::json& json) {
        if (!json.is_object()) return;
        Read(json, "SdkKey", settings.SdkKey);
        Read(json, "AmazonAppId", settings.AmazonAppId);
        Read(json, "IsBannerEnabled", settings.IsBannerEnabled);
        Read(json, "BannerId", settings.BannerId);
        Read(json, "AmazonBannerSlotId", settings.AmazonBannerSlotId);
        Read(json, "IsInterstitialEnabled", settings.IsInterstitialEnabled);
        Read(json, "InterstitialId", settings.InterstitialId);
        Read(json, "AmazonInterstitialSlotId", settings.AmazonInterstitialSlotId);
        Read(json, "IsRewardedEnabled", settings.IsRewardedEnabled);
        Read(json, "RewardedId", settings.RewardedId);
        Read(json, "AmazonRewardedSlotId", settings.AmazonRewardedSlotId);
        Read(json, "BannerPosition", settings.BannerPosition);
        Read(json, "PhoneBannerWidth", settings.PhoneBannerWidth);
        Read(json, "TabletBannerWidth", settings.TabletBannerWidth);
        Read(json, "EnableAdaptiveBanners", settings.EnableAdaptiveBanners);
        Read(json, "ForceBanners", settings.ForceBanners);
        Read(json, "ShouldStopAutoRefreshOnAdExpand", settings.ShouldStopAutoRefreshOnAdExpand);
        Read(json, "IsLduModeEnabled", settings.IsLduModeEnabled);
        Read(json, "IsNonDefaultAdaptersInUse", settings.IsNonDefaultAdaptersInUse);
        Read(json, "AdaptersOverride", settings.AdaptersOverride);
        Read(json, "ConsentApiClasses", settings.ConsentApiClasses);
    });
}

}  // namespace Modules::Max
