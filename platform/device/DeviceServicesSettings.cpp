// Reading the device services' settings asset.
#include "platform/device/DeviceServicesSettings.h"

#include <nlohmann/json.hpp>

namespace Modules::General {

namespace {

// Fills the settings object from parsed JSON. The registered loader passes each field through this
// helper, which assigns only when the key exists and holds a string, so the built-in salt survives
// an asset that leaves it out.
void ReadText(const nlohmann::json& json, const char* key, std::string& field) {
    auto it = json.find(key);
    if (it != json.end() && it->is_string()) field = it->get<std::string>();
}

}  // namespace

void DeviceServicesSettings::RegisterAsset() {
    Engine::Resources::RegisterJsonAsset<DeviceServicesSettings>(
        [](DeviceServicesSettings& settings, const nlohmann::json& json) {
            // An array or a bare value has no keys to look up; the settings then keep their
            // defaults.
            if (!json.is_object()) return;
            ReadText(json, "TimeHost", settings.TimeHost);
            ReadText(json, "GeoHost", settings.GeoHost);
            ReadText(json, "AuthKey", settings.AuthKey);
            ReadText(json, "StoreHost", settings.StoreHost);
            ReadText(json, "DeviceIdHashSalt", settings.DeviceIdHashSalt);
        });
}

}  // namespace Modules::General
