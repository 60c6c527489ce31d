// Wiring a setting button to its click.
#include "ui/kit/SettingButton.h"

// Finds the button in Awake, then ties its click to the virtual Click between OnEnable and
// OnDisable, using the kept token to unsubscribe.
void SettingButton::Initialize() { settingButton = gameObject()->GetComponent<Engine::UI::Button>(); }

void SettingButton::OnEnable() {
    if (settingButton) clickListener = settingButton->onClick().AddListener([this] { Click(); });
}

void SettingButton::OnDisable() {
    if (settingButton) settingButton->onClick().RemoveListener(clickListener);
    clickListener = {};
}
