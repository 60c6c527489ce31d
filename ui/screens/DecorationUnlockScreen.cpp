// The café-upgrade reveal's picture and its close.
#include "ui/screens/DecorationUnlockScreen.h"

#include <string>

#include "game/audio/SoundsKeys.h"
#include "game/flow/Services.h"

// Shows the bought upgrade's picture and hands control back to the caller when the player taps
// close. Initialize stores the close action, and the button's tap runs it before hiding the
// screen. The tap listener lives from OnEnable to OnDisable, paired through closeToken.
void DecorationUnlockScreen::OnEnable() {
    if (closeButton) closeToken = closeButton->onClick().AddListener([this] { CloseButton_OnClick(); });
}

void DecorationUnlockScreen::OnDisable() {
    if (closeButton) closeButton->onClick().RemoveListener(closeToken);
}

void DecorationUnlockScreen::Initialize(Engine::Ref<Engine::Sprite> upgradePicture, std::function<void()> onClose) {
    if (upgradeImage) upgradeImage->SetSprite(std::move(upgradePicture));
    onCloseAction = std::move(onClose);
    if (auto sound = Services::Sound()) sound->PlaySound(std::string(SoundsKeys::DesignComplete));
}

void DecorationUnlockScreen::CloseButton_OnClick() {
    if (auto sound = Services::Sound()) sound->PlaySound(std::string(SoundsKeys::StarPrefix) + "1");
    // A copy: hiding destroys this screen.
    auto action = onCloseAction;
    // Calling an empty std::function throws, so a screen given no action goes straight to the
    // hide.
    if (action) action();
    if (auto screens = Services::Screen()) screens->HideScreen(ScreenType::DecorationUnlock);
}
