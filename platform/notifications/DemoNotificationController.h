// A demo of the notification module on its own manager: four buttons register test notifications a minute or an
// hour ahead (one of them for seven days) or clear everything.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/ui/Button.h"

namespace Modules::Notification {

class DemoNotificationController final : public Engine::SceneComponent {
public:
    static constexpr const char* TestNotificationText = "Test notification text";

    // Set by whoever builds the demo's scene; a button left unset is skipped.
    Engine::Ref<Engine::UI::Button> sendMinuteNotificationButton;
    Engine::Ref<Engine::UI::Button> sendHourNotificationButton;
    Engine::Ref<Engine::UI::Button> sendRepeatableMinuteNotificationButton;
    Engine::Ref<Engine::UI::Button> clearNotificationsButton;

protected:
    // Initialises NotificationManager::Instance().
    void Start() override;
    // Listeners are added while enabled and removed when disabled, so each click runs its handler once.
    void OnEnable() override;
    void OnDisable() override;

private:
    void WireButtons(bool add);
    void SendMinuteNotificationButton_OnClick();            // "testId0", a minute ahead, once
    void SendHourNotificationButton_OnClick();              // "testId1", an hour ahead, once
    void SendRepeatableMinuteNotificationButton_OnClick();  // "testId2", a minute ahead, seven days
    void ClearNotificationsButton_OnClick();
};

}  // namespace Modules::Notification
