// Thin calls into the package: the channel's values and the notification's fields are fixed here.
#include "platform/notifications/EngineNotificationManager.h"

#include "framework/helpers/StringExtension.h"
#include "platform/notifications/EngineNotificationSettings.h"

namespace Modules::Notification {

using namespace Engine::Notifications;

// The channel is registered before the callback runs, so the callback may already schedule on it.
// It runs on the calling thread, before this returns.
void EngineNotificationManager::Initialize(const std::function<void()>& onCompleteCallback) {
    RegisterNotificationChannel();
    if (onCompleteCallback) onCompleteCallback();
}

// Android keeps a channel's importance, lights and vibration from its first creation, so changing
// those values here does not alter the channel on a device that already has it.
void EngineNotificationManager::RegisterNotificationChannel() {
    AndroidNotificationChannel channel;
    channel.id = EngineNotificationSettings::NotificationChannelId;
    channel.name = EngineNotificationSettings::NotificationChannelName;
    channel.description = EngineNotificationSettings::NotificationChannelDescription;
    channel.importance = Importance::Default;
    channel.canBypassDnd = false;
    channel.canShowBadge = false;
    channel.enableLights = false;
    channel.enableVibration = false;
    channel.vibrationPattern = {};
    channel.lockScreenVisibility = LockScreenVisibility::Private;
    AndroidNotificationCenter::RegisterNotificationChannel(channel);
}

// The caller must keep the returned text, since it is what ClearNotification needs: if the package
// gives id 42, the result is "42", and passing that back cancels 42.
std::string EngineNotificationManager::ScheduleLocalNotification(const std::string&, const std::string& title,
                                                                 const std::string& text, Core::DateTime fireDate,
                                                                 const std::string& intentData,
                                                                 const NotificationIcons& icons) {
    AndroidNotification notification;
    notification.title = title;
    notification.text = text;
    notification.smallIcon = icons.smallIconName;
    notification.largeIcon = icons.largeIconName;
    notification.fireTime = fireDate;
    notification.intentData = intentData;
    // The channel id must be the constant used in RegisterNotificationChannel, because Android 8
    // and later do not show a notification whose channel does not exist.
    return std::to_string(
        AndroidNotificationCenter::SendNotification(notification, EngineNotificationSettings::NotificationChannelId));
}

// Takes the OS id text, not the caller's notificationId: "testId0" does not parse, falls back to 0
// and cancels id 0, leaving the intended notification pending.
void EngineNotificationManager::ClearNotification(const std::string& identifier) {
    AndroidNotificationCenter::CancelNotification(General::StringExtension::ParseInt(identifier, 0));
}

void EngineNotificationManager::ClearAllNotifications() { AndroidNotificationCenter::CancelAllNotifications(); }

std::optional<AndroidNotificationIntentData> EngineNotificationManager::GetLastNotificationIntent() {
    return AndroidNotificationCenter::GetLastNotificationIntent();
}

}  // namespace Modules::Notification
