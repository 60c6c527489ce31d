// Reading the Play Games settings asset.
#include "platform/gpgs/XUGPGSSettings.h"

#include <nlohmann/json.hpp>

#include "framework/PlatformInfo.h"

namespace Modules::Gpgs {

namespace {

// Fills the settings from JSON and decides whether the module is on. The loader given to the
// engine by RegisterAsset passes each key through ReadField, which writes only on a matching type:
// "isGpgsEnabled": "true" is text, so the flag stays false.
template <class T>
void ReadField(const nlohmann::json& json, const char* key, T& field) {
    auto it = json.find(key);
    if (it == json.end()) return;
    // Any T but bool takes the string branch, so a numeric setting would need a branch of its own.
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) field = it->get<bool>();
    } else {
        if (it->is_string()) field = it->get<std::string>();
    }
}

}  // namespace

void XUGPGSSettings::RegisterAsset() {
    Engine::Resources::RegisterJsonAsset<XUGPGSSettings>([](XUGPGSSettings& settings, const nlohmann::json& json) {
        if (!json.is_object()) return;
        ReadField(json, "isGpgsEnabled", settings.isGpgsEnabled);
        ReadField(json, "appId", settings.appId);
        ReadField(json, "webClientId", settings.webClientId);
    });
}

bool XUGPGSSettings::IsGpgsEnabled() const {
    // The field alone is the raw setting; only this method also applies the store check.
    return isGpgsEnabled && General::PlatformInfo::AndroidTarget == General::AndroidTarget::GooglePlay;
}

}  // namespace Modules::Gpgs
