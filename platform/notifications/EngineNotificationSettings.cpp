// Reading the notification settings asset.
#include "platform/notifications/EngineNotificationSettings.h"

#include <nlohmann/json.hpp>

namespace Modules::Notification {

namespace {

// Fills the settings object from parsed JSON: the registered loader passes each field with its key
// to a reader, which overwrites the field only when the key is present with the right type.
void ReadFlag(const nlohmann::json& json, const char* key, bool& field) {
    auto it = json.find(key);
    // The type test comes first because get throws on a mismatch; a flag written as 1 or "true"
    // leaves the field alone.
    if (it != json.end() && it->is_boolean()) field = it->get<bool>();
}

void ReadText(const nlohmann::json& json, const char* key, std::string& field) {
    auto it = json.find(key);
    if (it != json.end() && it->is_string()) field = it->get<std::string>();
}

}  // namespace

void EngineNotificationSettings::RegisterAsset() {
    Engine::Resources::RegisterJsonAsset<EngineNotificationSettings>(
        [](EngineNotificationSettings& settings, const nlohmann::json& json) {
            // An array or a bare value at the root changes none of the five fields.
            if (!json.is_object()) return;
            ReadFlag(json, "defaultEnabledNotifications", settings.defaultEnabledNotifications);
            ReadText(json, "smallIconName", settings.smallIconName);
            ReadText(json, "largeIconName", settings.largeIconName);
            ReadFlag(json, "showInForeground", settings.showInForeground);
            ReadFlag(json, "autoSendRequest", settings.autoSendRequest);
        });
}

}  // namespace Modules::Notification
