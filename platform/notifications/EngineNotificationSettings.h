// The notification module's settings asset "EngineNotificationSettings": the switch's first value, the icons by
// resource name, and the one channel every notification goes to.
#pragma once

#include <string>

#include "framework/helpers/ScriptableSingleton.h"

namespace Modules::Notification {

class EngineNotificationSettings final : public General::ScriptableSingleton<EngineNotificationSettings> {
public:
    static constexpr const char* NotificationChannelId = "default_channel";
    static constexpr const char* NotificationChannelName = "Application Notifications";
    static constexpr const char* NotificationChannelDescription = "All application android notifications";

    // Registers the JSON loader of "EngineNotificationSettings.json" ({"$type": "EngineNotificationSettings",
    // "defaultEnabledNotifications": ..., "smallIconName": ..., "largeIconName": ..., "showInForeground": ...,
    // "autoSendRequest": ...}); a missing or wrongly-typed field keeps its default. Call once at start-up.
    static void RegisterAsset();

    std::string ChannelId() const { return NotificationChannelId; }
    std::string ChannelName() const { return NotificationChannelName; }
    std::string ChannelDescription() const { return NotificationChannelDescription; }
    const std::string& SmallIconName() const { return smallIconName; }
    const std::string& LargeIconName() const { return largeIconName; }
    bool ShowInForeground() const { return showInForeground; }
    bool DefaultEnabledNotifications() const { return defaultEnabledNotifications; }
    bool AutoSendRequest() const { return autoSendRequest; }

    // Base
    bool defaultEnabledNotifications = true;  // the switch while the key-value store holds none
    // Android: drawable resource names of the package
    std::string smallIconName = "app_icon_small";
    std::string largeIconName = "app_icon_large";
    // Ios: read by nothing on this platform
    bool showInForeground = true;
    bool autoSendRequest = true;
};

}  // namespace Modules::Notification
