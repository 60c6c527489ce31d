// The local-notification service: registrations kept while the game runs, handed to the OS each time the
// application goes to the background and withdrawn when it returns; a persisted switch turns it on or off.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/events/Event.h"
#include "core/types/TypeRegistration.h"
#include "framework/initialization/IInitializableService.h"
#include "platform/notifications/EngineNotificationManager.h"
#include "platform/notifications/INotificationManager.h"
#include "platform/notifications/NotificationDates.h"

namespace Modules::Notification {

// Registration, unregistration, clearing and the switch come from the main thread; the background report comes
// on the Java library's thread at once, the return on the main thread. One lock guards the three collections, so
// the report never sees a registration half made. The settings are read on the main thread by Initialize.
class NotificationManager final : public General::Abstraction::INotificationManager,
                                  public General::InitializationQueue::IInitializableService {
public:
    static constexpr const char* AreNotificationsEnabledKey = "are_notifications_enabled";
    static constexpr int MinNotificationHour = NotificationDates::MinNotificationHour;
    static constexpr int MaxNotificationHour = NotificationDates::MaxNotificationHour;
    static constexpr int HoursInDay = NotificationDates::HoursInDay;

    NotificationManager();
    // Leaves the background event; a report already running must have ended.
    ~NotificationManager() override;
    NotificationManager(const NotificationManager&) = delete;
    NotificationManager& operator=(const NotificationManager&) = delete;

    // Runs Initialize, which calls onCompleteCallback back before returning; never reports an error.
    void InitializeService(std::shared_ptr<General::Ioc::IServiceContainer> container,
                           CompleteCallback onCompleteCallback, ErrorCallback onErrorCallback) override;

    bool AreNotificationsEnabled() const override { return areNotificationsEnabled.load(); }
    // A new value is kept and stored under "are_notifications_enabled" without an immediate save; it takes
    // effect at the next switch to the background.
    void SetAreNotificationsEnabled(bool value) override;
    std::map<std::string, std::vector<std::string>> RegisteredNotificationsIdentifiers() const override;
    // Subscribes to the background event (once per manager), reads the switch (the settings' default when the
    // store holds none) and, while it is on, registers the channel and withdraws what the OS still holds.
    void Initialize() override;
    // True when at least one of its days passed the date rules; the record keeps its fire date moved into the
    // window. A key already registered or a show count below 1 registers nothing.
    bool RegisterLocalNotification(const General::Abstraction::NotificationData& notificationData) override;
    // Withdraws its OS notifications and frees every day it took.
    void UnregisterLocalNotification(const std::string& notificationId) override;
    // Forgets every registration and taken date, then withdraws every OS notification of the application.
    void ClearAllNotifications() override;

    float minHoursBetweenNotifications() const { return minHoursBetween; }
    // Copies, for callers that look: the records in registration order, and the dates taken now.
    std::vector<General::Abstraction::NotificationData> RegisteredNotifications() const;
    std::vector<Core::DateTime> TakenDates() const;

    // A second manager of its own, made on first use and not initialised by this accessor (the demo's).
    static std::shared_ptr<NotificationManager> Instance();
    static void ResetForTests();

private:
    void OnApplicationEnteredBackground(bool isEnteredBackground);
    void SendToOs(const General::Abstraction::NotificationData& notification);  // with the lock held
    std::string TitleOf(const General::Abstraction::NotificationData& notification) const;

    const float minHoursBetween = 1.0f;
    std::atomic<bool> areNotificationsEnabled{true};

    mutable std::mutex mutex;
    std::vector<General::Abstraction::NotificationData> registeredNotifications;
    std::map<std::string, std::vector<std::string>> registeredNotificationsIdentifiers;
    NotificationDates notificationDates{minHoursBetween};
    NotificationIcons icons;  // from the settings, as Initialize found them
    std::string productName;  // the engine's, as Initialize found it

    CompleteCallback onCompleteCallback;  // only while InitializeService runs
    Core::SubscriptionToken backgroundSubscription;
};

BREWDOCK_CLASS(NotificationManager, "Modules.Notification", "NotificationManager") {
    type.Implements<General::Abstraction::INotificationManager>().Constructor<>();
}

}  // namespace Modules::Notification
