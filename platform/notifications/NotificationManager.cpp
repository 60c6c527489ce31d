// Registration against the taken dates, and the hand-over to the OS at each switch to the background.
#include "platform/notifications/NotificationManager.h"

#include <algorithm>
#include <utility>

#include "engine/loop/Application.h"
#include "framework/helpers/CustomDebug.h"
#include "framework/scheduling/XUApplicationStateRegister.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "platform/notifications/EngineNotificationSettings.h"

namespace Modules::Notification {

using General::CustomDebug;
using General::CustomPlayerPrefs;
using General::XUApplicationStateRegister;
using General::Abstraction::NotificationData;

namespace {

// Keeps notification records in memory while the application is in front and gives them to the OS
// when it leaves. Registration moves the fire date into the daytime window, takes each day that
// passes the date rules and stores the record. A switch to the background withdraws what the OS
// holds, empties the taken dates and takes them afresh while scheduling; the return only withdraws
// and empties. Initialize must run first, because it subscribes to that switch and reads the icons
// and the product name. One mutex covers records, OS ids and dates, while the on/off switch is
// atomic.
std::shared_ptr<NotificationManager>& StaticInstance() {
    static std::shared_ptr<NotificationManager> instance;
    return instance;
}

}  // namespace

NotificationManager::NotificationManager() = default;

NotificationManager::~NotificationManager() {
    // The handler was built from a plain this pointer, so it must leave the event before the
    // object goes. The token is unset when Initialize never ran.
    if (backgroundSubscription)
        XUApplicationStateRegister::OnApplicationEnteredBackground().Unsubscribe(backgroundSubscription);
}

void NotificationManager::InitializeService(std::shared_ptr<General::Ioc::IServiceContainer>,
                                            CompleteCallback onComplete, ErrorCallback) {
    // Stored before the call because Initialize takes it from the member.
    onCompleteCallback = std::move(onComplete);
    Initialize();
}

void NotificationManager::SetAreNotificationsEnabled(bool value) {
    // An unchanged value writes nothing, so a switch still at the settings' default stays absent
    // from the store.
    if (areNotificationsEnabled.load() == value) return;
    areNotificationsEnabled.store(value);
    CustomPlayerPrefs::SetBool(AreNotificationsEnabledKey, value, false);
}

std::map<std::string, std::vector<std::string>> NotificationManager::RegisteredNotificationsIdentifiers() const {
    std::lock_guard<std::mutex> lock(mutex);
    return registeredNotificationsIdentifiers;
}

std::vector<NotificationData> NotificationManager::RegisteredNotifications() const {
    std::lock_guard<std::mutex> lock(mutex);
    return registeredNotifications;
}

std::vector<Core::DateTime> NotificationManager::TakenDates() const {
    std::lock_guard<std::mutex> lock(mutex);
    return notificationDates.Taken();
}

void NotificationManager::Initialize() {
    auto settings = EngineNotificationSettings::Instance();
    {
        // The lock ends with this block: ClearAllNotifications below takes the same mutex, which
        // is not recursive, and would deadlock.
        std::lock_guard<std::mutex> lock(mutex);
        icons = NotificationIcons{settings->SmallIconName(), settings->LargeIconName()};
        productName = Engine::Application::productName();
    }
    // Initialize may run again; a second subscription would handle each switch twice.
    if (!backgroundSubscription) {
        backgroundSubscription = XUApplicationStateRegister::OnApplicationEnteredBackground().Subscribe(
            XUApplicationStateRegister::Handler::FromMember(this,
                                                            &NotificationManager::OnApplicationEnteredBackground));
    }
    areNotificationsEnabled.store(
        CustomPlayerPrefs::GetBool(AreNotificationsEnabledKey, settings->DefaultEnabledNotifications()));

    // The callback runs without the lock: it starts the queue's next service, which may call in here.
    CompleteCallback onComplete = std::exchange(onCompleteCallback, nullptr);
    if (areNotificationsEnabled.load()) {
        EngineNotificationManager::Initialize(onComplete);
        ClearAllNotifications();
    } else if (onComplete) {
        // With the switch off no channel is set up and nothing is withdrawn, but whoever waits for
        // completion must still be told. The callback is empty when Initialize is called directly.
        onComplete();
    }
}

bool NotificationManager::RegisterLocalNotification(const NotificationData& notificationData) {
    std::lock_guard<std::mutex> lock(mutex);
    NotificationData notification = notificationData;
    // The record keeps the moved date, so SendToOs and UnregisterLocalNotification work out the
    // same days from it later.
    notification.fireDate = notificationDates.MoveIntoWindow(notification.fireDate);
    const std::string& id = notification.notificationId;
    if (registeredNotificationsIdentifiers.contains(id)) {
        CustomDebug::LogWarning("Notification id already exists, notification " + id + " won't be set!");
        return false;
    }
    if (notification.notificationShowCount < 1) return false;

    // Read once, so every day of the record is judged against the same moment.
    const Core::DateTime now = Core::DateTime::Now();
    bool anyDay = false;
    for (int day = 0; day < notification.notificationShowCount; ++day) {
        const Core::DateTime date = notification.fireDate.AddDays(day);
        // A refused day is skipped without ending the series. With a fire date of yesterday 12:00,
        // a count of 3 and the time now 11:00, yesterday is refused while today and tomorrow can
        // still be taken.
        if (!notificationDates.Accepts(date, now, id)) continue;
        notificationDates.Take(date);
        anyDay = true;
    }
    // No day passed, so Take never ran and there is nothing to undo.
    if (!anyDay) return false;

    // The key is copied here, before the next line moves the record that id refers into. The id
    // list stays empty until the first hand-over to the OS.
    registeredNotificationsIdentifiers.emplace(id, std::vector<std::string>{});
    registeredNotifications.push_back(std::move(notification));
    return true;
}

void NotificationManager::UnregisterLocalNotification(const std::string& notificationId) {
    std::lock_guard<std::mutex> lock(mutex);
    if (auto entry = registeredNotificationsIdentifiers.find(notificationId);
        entry != registeredNotificationsIdentifiers.end()) {
        // The OS ids are known only through this entry, so they are withdrawn before it is erased.
        for (const std::string& osId : entry->second) EngineNotificationManager::ClearNotification(osId);
        registeredNotificationsIdentifiers.erase(entry);
    }
    std::erase_if(registeredNotifications, [&](const NotificationData& notification) {
        if (notification.notificationId != notificationId) return false;
        for (int day = 0; day < notification.notificationShowCount; ++day)
            notificationDates.Release(notification.fireDate.AddDays(day));
        return true;
    });
}

void NotificationManager::ClearAllNotifications() {
    std::lock_guard<std::mutex> lock(mutex);
    notificationDates.Clear();
    registeredNotifications.clear();
    registeredNotificationsIdentifiers.clear();
    // Called with the lock still held, so a background report cannot hand over records between the
    // two steps.
    EngineNotificationManager::ClearAllNotifications();
}

void NotificationManager::OnApplicationEnteredBackground(bool isEnteredBackground) {
    std::lock_guard<std::mutex> lock(mutex);
    // Runs in both directions: on return it withdraws what is pending, and on leaving it removes
    // earlier schedules before the records are sent again.
    EngineNotificationManager::ClearAllNotifications();
    // Without this each record would clash with the dates it took itself at registration, and
    // Accepts would refuse them.
    notificationDates.Clear();
    // The records survive this exit, so they can be sent at a later switch to the background.
    if (!isEnteredBackground || !areNotificationsEnabled.load()) return;
    for (const NotificationData& notification : registeredNotifications) SendToOs(notification);
}

void NotificationManager::SendToOs(const NotificationData& notification) {
    // Refers to the entry made at registration; the caller's lock keeps it in place while ids are
    // added.
    std::vector<std::string>& osIds = registeredNotificationsIdentifiers[notification.notificationId];
    const std::string title = TitleOf(notification);
    const Core::DateTime now = Core::DateTime::Now();
    for (int day = 0; day < notification.notificationShowCount; ++day) {
        const Core::DateTime date = notification.fireDate.AddDays(day);
        // Time has passed since registration, so days are judged again: a three-day record
        // starting today at 12:00 and sent at 15:00 loses its first day and keeps two.
        if (!notificationDates.Accepts(date, now, notification.notificationId)) continue;
        osIds.push_back(EngineNotificationManager::ScheduleLocalNotification(
            notification.notificationId, title, notification.notificationText, date, notification.intentData, icons));
        // Taken at once, so records later in registration order must keep the gap from this one.
        notificationDates.Take(date);
    }
}

std::string NotificationManager::TitleOf(const NotificationData& notification) const {
    // productName is empty until Initialize has run, and is read here under the lock that SendToOs
    // requires.
    return notification.notificationTitle.empty() ? productName : notification.notificationTitle;
}

std::shared_ptr<NotificationManager> NotificationManager::Instance() {
    // A reference, so the assignment below fills the static itself and later calls get the same
    // manager.
    auto& instance = StaticInstance();
    if (!instance) instance = std::make_shared<NotificationManager>();
    return instance;
}

// Drops only the static's share; a manager still held elsewhere lives on, and stays subscribed,
// until its last owner lets go.
void NotificationManager::ResetForTests() { StaticInstance().reset(); }

}  // namespace Modules::Notification
