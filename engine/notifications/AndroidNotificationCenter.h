// The engine's local-notification package: channels, notifications for a future local time answered with an
// integer id, cancelling one or all, and the intent that opened the application. It records everything that
// reaches the OS, so tests and a maintainer can read what the device would show.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/notifications/AndroidNotification.h"
#include "engine/notifications/AndroidNotificationChannel.h"

namespace Engine::Notifications {

// One notification the OS was given, under the id SendNotification answered.
struct SentNotification {
    int id = 0;
    std::string channelId;
    AndroidNotification notification;
    bool channelRegistered = false;  // the OS drops a notification whose channel does not exist
};

// The notification whose tap opened the application.
struct AndroidNotificationIntentData {
    int id = 0;
    std::string channel;
    AndroidNotification notification;
};

// Callable from any thread: one lock guards the package's records.
class AndroidNotificationCenter {
public:
    AndroidNotificationCenter() = delete;

    // Registers the channel, or updates the one with its id. An empty id throws
    // Core::ArgumentException("Cannot register channel, id is empty.", "channel").
    static void RegisterNotificationChannel(const AndroidNotificationChannel& channel);
    // Hands the notification to the OS on that channel; the id is new for every call, counting from 1.
    static int SendNotification(const AndroidNotification& notification, const std::string& channelId);
    // Withdraws a pending or shown notification; an id the OS does not hold changes nothing.
    static void CancelNotification(int id);
    // Withdraws every notification of the application.
    static void CancelAllNotifications();
    // Empty unless the application was opened from one of its notifications.
    static std::optional<AndroidNotificationIntentData> GetLastNotificationIntent();

    // The records.
    static std::vector<AndroidNotificationChannel> Channels();
    static std::vector<SentNotification> SentNotifications();     // every send, in order
    static std::vector<SentNotification> PendingNotifications();  // sent and not withdrawn since
    static std::vector<int> CancelledIds();                       // CancelNotification's arguments, in order
    static int CancelAllCount();

    // The device: the player taps the pending notification of that id, which opens the application with its
    // intent; false when the OS holds no such notification.
    static bool OpenFromNotification(int id);

    // Forgets everything, ids start again from 1.
    static void ResetForTests();
};

// "#<id> <channel> <fire time>: \"<title>\" \"<text>\" small=<icon> large=<icon> intent=\"<data>\"", and
// " (no channel)" after it when the OS dropped it.
std::string Describe(const SentNotification& sent);

}  // namespace Engine::Notifications
