// The older notification class's settings asset "XUNotificationSettings": three textures, of which only the
// names reach the Java side, and the title and description colours.
#pragma once

#include "engine/math/Color32.h"
#include "engine/objects/Ref.h"
#include "engine/render/Texture2D.h"
#include "framework/helpers/ScriptableSingleton.h"

namespace Modules::Notification::Obsolete {

class XUNotificationSettings final : public General::ScriptableSingleton<XUNotificationSettings> {
public:
    static constexpr const char* AssetMenuName = "XUNotificationSettings";

    // Registers the JSON loader of "XUNotificationSettings.json" ({"$type": "XUNotificationSettings",
    // "notificationIconTexture": <resource path or null>, "viewIconTexture": ..., "viewBackgroundTexture": ...,
    // "titleColor": {"r": 0, "g": 0, "b": 0, "a": 255}, "descriptionColor": ...}); a missing or wrongly-typed
    // field keeps its default, and a path that names no texture leaves it unset with an engine warning.
    static void RegisterAsset();

    Engine::Ref<Engine::Texture2D> NotificationIconTexture() const { return notificationIconTexture; }
    Engine::Ref<Engine::Texture2D> ViewIconTexture() const { return viewIconTexture; }
    Engine::Ref<Engine::Texture2D> ViewBackgroundTexture() const { return viewBackgroundTexture; }
    Engine::Color32 TitleColor() const { return titleColor; }
    Engine::Color32 DescriptionColor() const { return descriptionColor; }

    // Notification Texture
    Engine::Ref<Engine::Texture2D> notificationIconTexture;
    // View Textures
    Engine::Ref<Engine::Texture2D> viewIconTexture;
    Engine::Ref<Engine::Texture2D> viewBackgroundTexture;
    // Text Colors
    Engine::Color32 titleColor{0, 0, 0, 255};
    Engine::Color32 descriptionColor{0, 0, 0, 255};
};

}  // namespace Modules::Notification::Obsolete
