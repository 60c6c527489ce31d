// The topping choice of a decoration: one button per offered topping, appearing one after another; a pointing
// finger hints at the first (early the very first time); the tapped topping goes to the decorator.
#pragma once

#include <functional>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/SprinkleType.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/SprinkleChoiceButton.h"

class SprinkleChoiceScreen : public BaseScreen {
public:
    // Added to every finger hint's delay.
    static constexpr float FingerShowRequiredDelay = 0.5f;
    static constexpr float FingerFadeSeconds = 0.2f;

    // Set on the template.
    Engine::Ref<SprinkleChoiceButton> sprinkleChoiceButtonTemplate;  // an inactive button to copy
    Engine::Ref<Engine::RectTransform> buttonsRoot;
    Engine::Ref<Engine::GameObject> fingerRoot;
    Engine::Ref<Engine::UI::Graphic> fingerAnimation;  // the finger's image, faded in
    float defaultFingerShowDelay = 2.0f;               // s
    float buttonSpacing = 300.0f;                      // canvas units between button centres

    // Keeps the action; the finger waits 0.5 s the first time a topping choice is ever shown (and saves that it
    // was), 2.5 s otherwise; one button per variant, in order, each appearing in its turn.
    void Initialize(std::function<void(SprinkleType)> choiceAction, std::vector<SprinkleType> variants);
    // A choice button was tapped: the action receives its topping (nothing before Initialize).
    void Choose(SprinkleType type);

    const std::vector<SprinkleType>& Variants() const { return variants; }
    const std::vector<Engine::Ref<SprinkleChoiceButton>>& Buttons() const { return sprinkleChoiceButtons; }
    float FingerShowDelay() const { return fingerShowDelay; }

    // The template at the screen path of SprinkleChoice.
    static Engine::Ref<Engine::GameObject> BuildTemplate();

protected:
    // Counts the finger's delay from the screen's first frame.
    void Update() override;
    // Removes the buttons.
    void OnDisable() override;

private:
    void ShowFinger();

    std::function<void(SprinkleType)> itemChooseAction;
    std::vector<SprinkleType> variants;
    std::vector<Engine::Ref<SprinkleChoiceButton>> sprinkleChoiceButtons;
    float fingerShowDelay = 0.0f;     // s
    float currentFingerDelay = 0.0f;  // s; -1 once the finger has shown
};
