// The reveal of a café upgrade just bought from the menu: its picture, and a close button after which the café
// shows its new objects.
#pragma once

#include <functional>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "ui/screens/BaseScreen.h"

class DecorationUnlockScreen : public BaseScreen {
public:
    DecorationUnlockScreen() = default;
    // Copies keep the template references; the close action and the listener stay with the original.
    DecorationUnlockScreen(const DecorationUnlockScreen& original)
        : BaseScreen(original), closeButton(original.closeButton), upgradeImage(original.upgradeImage) {}

    // Set on the template.
    Engine::Ref<Engine::UI::Button> closeButton;
    Engine::Ref<Engine::UI::Image> upgradeImage;

    // Shows the picture (none leaves the image empty) and plays the reveal sound; onClose runs on close.
    void Initialize(Engine::Ref<Engine::Sprite> upgradePicture, std::function<void()> onClose);
    void CloseButton_OnClick();

    static Engine::Ref<Engine::GameObject> BuildTemplate();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::function<void()> onCloseAction;
    Core::SubscriptionToken closeToken;
};
