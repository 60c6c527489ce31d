// The settings panel over the menu: the kit's sound, music and vibration switches and, for users under the
// GDPR consent flow, the consent button; the panel is taller when that button shows.
#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/BaseScreen.h"

class SettingsScreen : public BaseScreen {
public:
    static constexpr const char* SettingsClosePlacement = "SettingsClose";
    static constexpr const char* LockReason = "settings";

    SettingsScreen() = default;
    // Copies keep the template references; the listeners stay with the original.
    SettingsScreen(const SettingsScreen& original);

    // Set on the template.
    Engine::Ref<Engine::RectTransform> container;
    float widthWithGdpr = 840.0f;     // the container's height with the consent button
    float widthWithoutGdpr = 700.0f;  // and without it
    Engine::Ref<Engine::UI::Button> closeButtons;
    Engine::Ref<Engine::UI::Button> termsAndPrivacy;  // the consent button
    Engine::Ref<Engine::Animator> animator;
    std::string showClip;  // the show animation's state

    // Plays the show animation, then stores the kind.
    void Show(ScreenType screenType) override;
    void CloseButtons_OnClick();
    // The consent window with network reachability, else the no-internet popup.
    void TermsAndPrivacy_OnClick();

    static Engine::Ref<Engine::GameObject> BuildTemplate();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Core::SubscriptionToken closeToken, privacyToken;
};
