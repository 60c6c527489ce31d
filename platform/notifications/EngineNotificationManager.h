// The only code that talks to the engine's local-notification package: the one channel, one notification per
// call, cancelling by OS id or all, and the intent that opened the application.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/time/DateTime.h"
#include "engine/notifications/AndroidNotificationCenter.h"

namespace Modules::Notification {

// The drawable resource names a notification shows, as EngineNotificationSettings gives them.
struct NotificationIcons {
    std::string smallIconName;
    std::string largeIconName;
};

// Callable from any thread; nothing here reads the settings asset, which is main-thread only.
class EngineNotificationManager {
public:
    EngineNotificationManager() = delete;

    // RegisterNotificationChannel, then the callback when given.
    static void Initialize(const std::function<void()>& onCompleteCallback = nullptr);
    // "default_channel", "Application Notifications", "All application android notifications", default
    // importance; no do-not-disturb bypass, badge, lights or vibration; private on the lock screen.
    static void RegisterNotificationChannel();
    // One notification on "default_channel" at the local fireDate, every other option at the package's default;
    // the OS id as decimal text. notificationId is the caller's key and does not reach the OS.
    static std::string ScheduleLocalNotification(const std::string& notificationId, const std::string& title,
                                                 const std::string& text, Core::DateTime fireDate,
                                                 const std::string& intentData, const NotificationIcons& icons);
    // Cancels the OS id the text holds; a text that is not a 32-bit decimal number cancels id 0.
    static void ClearNotification(const std::string& identifier);
    // Every notification of the application, pending and shown.
    static void ClearAllNotifications();
    static std::optional<Engine::Notifications::AndroidNotificationIntentData> GetLastNotificationIntent();
};

}  // namespace Modules::Notification
