// The demo's buttons, wired to handlers by member so removing them finds the same listeners.
#include "platform/notifications/DemoNotificationController.h"

#include <utility>

#include "platform/notifications/NotificationManager.h"

namespace Modules::Notification {

namespace {

using Listener = Engine::UI::Button::ButtonClickedEvent::Listener;
using Handler = void (DemoNotificationController::*)();

// Adding and removing share this one path, so both build the listener from the same owner and
// handler. A lambda created afresh on each call would give removal nothing to match.
void Wire(const Engine::Ref<Engine::UI::Button>& button, DemoNotificationController* owner, Handler handler, bool add) {
    auto* target = button.Get();
    if (!target) return;
    const Listener listener = Listener::FromMember(owner, handler);
    if (add)
        target->onClick().AddListener(listener);
    else
        target->onClick().RemoveListener(listener);
}

// The due time is counted from the click: an hour ahead pressed at 10:00 asks for 11:00. The ids
// are fixed, so pressing a button again registers the same id with a later time.
void Register(std::string id, Core::TimeSpan ahead, int showCount) {
    NotificationManager::Instance()->RegisterLocalNotification(General::Abstraction::NotificationData(
        std::move(id), DemoNotificationController::TestNotificationText, Core::DateTime::Now() + ahead, showCount));
}

}  // namespace

void DemoNotificationController::Start() { NotificationManager::Instance()->Initialize(); }

void DemoNotificationController::OnEnable() { WireButtons(true); }

void DemoNotificationController::OnDisable() { WireButtons(false); }

// OnEnable and OnDisable both come through here, so a new button needs a single line and can't be
// added without also being removed.
void DemoNotificationController::WireButtons(bool add) {
    Wire(sendMinuteNotificationButton, this, &DemoNotificationController::SendMinuteNotificationButton_OnClick, add);
    Wire(sendHourNotificationButton, this, &DemoNotificationController::SendHourNotificationButton_OnClick, add);
    Wire(sendRepeatableMinuteNotificationButton, this,
         &DemoNotificationController::SendRepeatableMinuteNotificationButton_OnClick, add);
    Wire(clearNotificationsButton, this, &DemoNotificationController::ClearNotificationsButton_OnClick, add);
}

void DemoNotificationController::SendMinuteNotificationButton_OnClick() {
    Register("testId0", Core::TimeSpan::FromMinutes(1), 1);
}

void DemoNotificationController::SendHourNotificationButton_OnClick() {
    Register("testId1", Core::TimeSpan::FromHours(1), 1);
}

// Has the same delay as testId0 but its own id, so the two registrations don't share a key. The
// showCount of 7 is what makes this one repeat.
void DemoNotificationController::SendRepeatableMinuteNotificationButton_OnClick() {
    Register("testId2", Core::TimeSpan::FromMinutes(1), 7);
}

// No ids are passed, so the request is not limited to the three test notifications.
void DemoNotificationController::ClearNotificationsButton_OnClick() {
    NotificationManager::Instance()->ClearAllNotifications();
}

}  // namespace Modules::Notification
