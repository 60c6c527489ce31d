// The older static facade over the library's notification class com.xubridge.XUNotificationManager; nothing in
// the game calls it. Java errors reach the caller.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/time/DateTime.h"
#include "platform/notifications/Obsolete/NotificationData.h"

namespace Modules::Notification::Obsolete {

// Also the type tag of XUAndroidJavaSingletone, so it binds com.xubridge.XUNotificationManager.XUNotificationManager.
// Main thread: Init reads the settings asset.
class XUNotificationManager {
public:
    XUNotificationManager() = delete;

    static constexpr const char* MethodInit = "XUNotificationInit";
    static constexpr const char* MethodScheduleLocalNotification = "XUNotificationScheduleLocalNotification";
    static constexpr const char* MethodCancelAllLocalNotificationWithKey =
        "XUNotificationCancelAllLocalNotificationWithKey";

    // Keeps the settings' texture names (null for a texture not set) and colours as 0xAARRGGBB, then calls
    // XUNotificationInit.
    static void Init();
    // XUNotificationScheduleLocalNotification with key, id, the three texture names, title, title colour,
    // description, description colour, the fire date as "MM/dd/yyyy HH:mm:ss" whatever the device's language,
    // days repeat and the custom view factory's class name.
    static void ScheduleLocalNotification(const NotificationData& data);
    [[deprecated("Use Modules.Notification.Obsolete.NotificationDataBuilder")]] static void ScheduleLocalNotification(
        const std::string& notificationKey, const std::string& notificationId, const std::string& title,
        const std::string& description, Core::DateTime fireDate, int32_t daysRepeat = 1);
    static void CancelAllLocalNotification(const std::string& notificationKey);

    // What Init kept.
    static std::optional<std::string> notificationIconTextureName;
    static std::optional<std::string> viewIconTextureName;
    static std::optional<std::string> viewBackgroundTextureName;
    static int32_t titleColor;
    static int32_t descriptionColor;

    // Forgets what Init kept and unbinds the Java class.
    static void ResetForTests();
};

}  // namespace Modules::Notification::Obsolete
