// Reading the ad simulator's settings asset and listing its kinds.
#include "ads/simulator/AdvertisingEditorSettings.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"

namespace Modules::Advertising {

namespace {

// Fills the simulator's settings from JSON and lists the ad kinds they enable. RegisterAsset
// installs a loader that walks the document section by section through small readers. Each reader
// overwrites a field only when its key exists with a suitable type, so the defaults set in the
// settings types survive partial or mistyped input and no error is reported.
template <class T>
void ReadNumber(const nlohmann::json& object, const char* key, T& field) {
    auto it = object.find(key);
    // Integers and fractions both pass the check and are converted to the field's type, so 2.7
    // read into an int field becomes 2.
    if (it != object.end() && it->is_number()) field = it->get<T>();
}

// Only true and false count; a 0 or 1 leaves the field as it was.
void ReadBool(const nlohmann::json& object, const char* key, bool& field) {
    auto it = object.find(key);
    if (it != object.end() && it->is_boolean()) field = it->get<bool>();
}

// Enumerations are stored by number.
template <class E>
void ReadEnum(const nlohmann::json& object, const char* key, E& field) {
    auto it = object.find(key);
    // A number written as 1.0 is not an integer here and is ignored. The cast does not compare the
    // value with the enumerators, which lets supportedModules hold several kinds combined.
    if (it != object.end() && it->is_number_integer()) field = static_cast<E>(it->get<int>());
}

void ReadModule(const nlohmann::json& object, const char* key, AdModuleSettings& settings) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_object()) return;
    ReadNumber(*it, "firstLoadDelay", settings.firstLoadDelay);
    ReadNumber(*it, "reloadDelay", settings.reloadDelay);
    auto keys = it->find("hotKeys");
    if (keys == it->end() || !keys->is_array()) return;
    // A present array replaces the default key list instead of adding to it, so an empty array
    // leaves the module with no hot keys, while a missing one keeps Escape with Success.
    settings.hotKeys.clear();
    for (const auto& entry : *keys) {
        if (!entry.is_object()) continue;
        // Starts from the defaults, so an entry that names only its result still gets Escape as
        // its key.
        AdCloseStatusHotKey hotKey;
        ReadEnum(entry, "hotkey", hotKey.hotkey);
        ReadEnum(entry, "closeResultType", hotKey.closeResultType);
        settings.hotKeys.push_back(hotKey);
    }
}

// The banner's shared and own fields lie in the same JSON object: ReadModule takes the delays and
// hot keys, and the rest of this method takes the fields only a banner has.
void ReadBanner(const nlohmann::json& object, CustomBannerSettings& banner) {
    ReadModule(object, "customBannerSettings", banner);
    auto it = object.find("customBannerSettings");
    if (it == object.end() || !it->is_object()) return;
    ReadEnum(*it, "sizeType", banner.sizeType);
    ReadEnum(*it, "position", banner.position);
    // Each axis is read separately, so {"x": 400} over the default zero gives (400, 0). BannerView
    // uses this size only for the custom size type.
    if (auto size = it->find("customBannerSize"); size != it->end() && size->is_object()) {
        ReadNumber(*size, "x", banner.customBannerSize.x);
        ReadNumber(*size, "y", banner.customBannerSize.y);
    }
    ReadBool(*it, "useNotchArea", banner.useNotchArea);
    ReadNumber(*it, "notchAreaSize", banner.notchAreaSize);
    ReadBool(*it, "useHomeButtonArea", banner.useHomeButtonArea);
    ReadNumber(*it, "homeButtonAreaSize", banner.homeButtonAreaSize);
    ReadEnum(*it, "currentDeviceDPI", banner.currentDeviceDPI);
    ReadNumber(*it, "customDeviceDPI", banner.customDeviceDPI);
}

}  // namespace

void AdvertisingEditorSettings::RegisterAsset() {
    Engine::Resources::RegisterJsonAsset<AdvertisingEditorSettings>(
        [](AdvertisingEditorSettings& settings, const nlohmann::json& json) {
            // With a root that is not an object, every setting keeps its default.
            if (!json.is_object()) return;
            ReadEnum(json, "supportedModules", settings.supportedModules);
            ReadBanner(json, settings.customBannerSettings);
            if (auto video = json.find("videoSettings"); video != json.end() && video->is_object()) {
                ReadNumber(*video, "fullScreenAdDuration", settings.videoSettings.fullScreenAdDuration);
                ReadNumber(*video, "interstitialCloseButtonDelay", settings.videoSettings.interstitialCloseButtonDelay);
                ReadBool(*video, "shouldUseUnscaledDeltaTime", settings.videoSettings.shouldUseUnscaledDeltaTime);
            }
            ReadModule(json, "interstitialModuleSettings", settings.interstitialModuleSettings);
            ReadModule(json, "rewardedVideoModuleSettings", settings.rewardedVideoModuleSettings);
        });
}

std::vector<AdModule> AdvertisingEditorSettings::SupportedModules() const {
    std::vector<AdModule> modules;
    // The list type is spelled out because the three addresses have different types and meet only
    // in the base class. Its order is the order of the result.
    for (const AdModuleSettings* settings : std::initializer_list<const AdModuleSettings*>{
             &customBannerSettings, &interstitialModuleSettings, &rewardedVideoModuleSettings}) {
        AdModule kind = settings->ModuleType();
        // A kind is listed when it shares a bit with supportedModules; with no matching bits the
        // result is empty.
        if ((static_cast<int>(supportedModules) & static_cast<int>(kind)) != 0) modules.push_back(kind);
    }
    return modules;
}

}  // namespace Modules::Advertising
