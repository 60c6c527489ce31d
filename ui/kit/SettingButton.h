// A button of the settings screen bound to one of the player's switches; the base finds its button and calls
// Click on each click while enabled.
#pragma once

#include "core/enums/EnumNames.h"
#include "core/events/Event.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/ui/Button.h"

class SettingButton : public Engine::SceneComponent {
public:
    enum class SettingButtonType {
        None = 0,
        Vibration = 1,
        Sound = 2,
        Music = 3,
    };

    SettingButtonType settingButtonType = SettingButtonType::None;
    Engine::Ref<Engine::UI::Button> settingButton;  // the button on its own object, found by Initialize

    // When created.
    virtual void Initialize();
    // A click of the button; nothing in the base.
    virtual void Click() {}

protected:
    void Awake() override { Initialize(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    Core::SubscriptionToken clickListener;
};

BREWDOCK_ENUM_MEMBERS(SettingButton::SettingButtonType, None, Vibration, Sound, Music)
