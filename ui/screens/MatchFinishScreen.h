// A yes/no prompt that ends the drawing stage: yes hides the pitcher, asks for the "BeforeResult" interstitial
// and moves the level on from its answer, whatever it is; no only closes the prompt.
#pragma once

#include "core/events/Event.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "ui/screens/BaseScreen.h"

class MatchFinishScreen : public BaseScreen {
public:
    // Set in the template.
    Engine::Ref<Engine::UI::Button> noButton;
    Engine::Ref<Engine::UI::Button> yesButton;

    void NoButton_OnClick();
    void YesButton_OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Core::SubscriptionToken noToken;
    Core::SubscriptionToken yesToken;
};
