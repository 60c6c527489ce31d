// The outline settings' event and loader.
#include "devtools/devmenu/DevMenuSettings.h"

#include "gameplay/AssetJson.h"

// Defines the outline event shared by all users of the settings and registers a JSON loader that
// fills both outline fields from an object, without raising that event itself.
Core::Event<> DevMenuSettings::OnOutlineColorChanged;

void DevMenuSettings::RegisterAsset() {
    Engine::Resources::RegisterJsonAsset<DevMenuSettings>([](DevMenuSettings& settings, const nlohmann::json& json) {
        const auto& object = AssetJson::RequireObject(json, "DevMenuSettings");
        settings.outlineColor = AssetJson::ColorValue(object, "outlineColor", settings.outlineColor);
        settings.outlineDistance = AssetJson::Vector2Value(object, "outlineDistance", settings.outlineDistance);
    });
}
