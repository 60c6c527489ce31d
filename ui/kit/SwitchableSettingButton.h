// A setting button that shows one look while its switch is on and another while it is off, and flips the saved
// vibration, sound or music switch on each click.
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "ui/kit/SettingButton.h"

class SwitchableSettingButton : public SettingButton {
public:
    Engine::Ref<Engine::GameObject> onRoot;   // shown exactly while on
    Engine::Ref<Engine::GameObject> offRoot;  // shown exactly while off

    bool IsOn() const { return isOn; }

    // Reads the saved switch of its type (None keeps its state) and shows the matching look.
    void Initialize() override;
    // Flips the state and the look, and writes the switch of its type (None writes nothing).
    void Click() override;

private:
    void UpdateRoots();

    bool isOn = false;
};
