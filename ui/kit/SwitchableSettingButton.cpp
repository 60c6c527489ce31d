// Reading and flipping the player's switches.
#include "ui/kit/SwitchableSettingButton.h"

#include "game/flow/Services.h"

// Mirrors one saved switch in isOn and shows it through two roots. Initialize reads the switch
// from the service that owns it, and Click, called by the base's listener, flips isOn and writes
// it back. If the service is missing, isOn keeps its present value, which is false at first.
void SwitchableSettingButton::Initialize() {
    SettingButton::Initialize();
    auto sound = Services::Sound();
    auto vibration = Services::Vibration();
    switch (settingButtonType) {
        case SettingButtonType::Vibration:
            if (vibration) isOn = vibration->IsVibrationEnabled();
            break;
        case SettingButtonType::Sound:
            if (sound) isOn = sound->IsSoundEnabled();
            break;
        case SettingButtonType::Music:
            if (sound) isOn = sound->IsMusicEnabled();
            break;
        case SettingButtonType::None:
            break;
    }
    UpdateRoots();
}

void SwitchableSettingButton::Click() {
    // Flips the local state without reading the saved switch again, so the look changes even when
    // there is no service to write to.
    isOn = !isOn;
    UpdateRoots();
    auto sound = Services::Sound();
    auto vibration = Services::Vibration();
    switch (settingButtonType) {
        case SettingButtonType::Vibration:
            if (vibration) vibration->SetIsVibrationEnabled(isOn);
            break;
        case SettingButtonType::Sound:
            if (sound) sound->SetIsSoundEnabled(isOn);
            break;
        case SettingButtonType::Music:
            if (sound) sound->SetIsMusicEnabled(isOn);
            break;
        case SettingButtonType::None:
            break;
    }
}

void SwitchableSettingButton::UpdateRoots() {
    // Each root is optional and follows isOn by itself.
    if (onRoot) onRoot->SetActive(isOn);
    if (offRoot) offRoot->SetActive(!isOn);
}
