// Reading the older notification settings: textures by resource path, colours as byte channels.
#include "platform/notifications/Obsolete/XUNotificationSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/loop/Debug.h"

namespace Modules::Notification::Obsolete {

namespace {

// Fills a settings object from its JSON asset. RegisterAsset hands the resource system a loader,
// and that loader passes each known key through one of two helpers. The helpers take the field by
// reference and return before touching it when the entry is absent or of another JSON type, so the
// defaults set in the class hold without being repeated here.
void ReadTexture(const nlohmann::json& json, const char* key, Engine::Ref<Engine::Texture2D>& field) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_string()) return;
    const std::string path = it->get<std::string>();
    field = Engine::Resources::Load<Engine::Texture2D>(path);
    if (!field)
        Engine::Debug::LogWarning("XUNotificationSettings." + std::string(key) + ": no texture at '" + path + "'");
}

void ReadColor(const nlohmann::json& json, const char* key, Engine::Color32& field) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_object()) return;
    uint8_t channels[4] = {field.r, field.g, field.b, field.a};
    const char* names[4] = {"r", "g", "b", "a"};
    for (int i = 0; i < 4; ++i) {
        auto channel = it->find(names[i]);
        // Fractions such as 12.5 fail the integer check and leave the channel as it was. Reading
        // 64 bits before clamping turns 300 into 255 and -5 into 0, where a direct narrowing to
        // uint8_t would wrap 300 to 44.
        if (channel != it->end() && channel->is_number_integer())
            channels[i] = static_cast<uint8_t>(std::clamp<int64_t>(channel->get<int64_t>(), 0, 255));
    }
    field = Engine::Color32(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

void XUNotificationSettings::RegisterAsset() {
    Engine::Resources::RegisterJsonAsset<XUNotificationSettings>(
        [](XUNotificationSettings& settings, const nlohmann::json& json) {
            if (!json.is_object()) return;
            ReadTexture(json, "notificationIconTexture", settings.notificationIconTexture);
            ReadTexture(json, "viewIconTexture", settings.viewIconTexture);
            ReadTexture(json, "viewBackgroundTexture", settings.viewBackgroundTexture);
            ReadColor(json, "titleColor", settings.titleColor);
            ReadColor(json, "descriptionColor", settings.descriptionColor);
        });
}

}  // namespace Modules::Notification::Obsolete
