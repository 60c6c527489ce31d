// The topping choice of a decoration: one choice per offered topping; the tapped one goes to the decorator.
#pragma once

#include <functional>
#include <vector>

#include "gameplay/SprinkleType.h"
#include "ui/screens/BaseScreen.h"

class SprinkleChoiceScreen : public BaseScreen {
public:
    // Added to every finger hint's delay.
    static constexpr float FingerShowRequiredDelay = 0.5f;

    // Keeps the action and the offered toppings, in order.
    void Initialize(std::function<void(SprinkleType)> choiceAction, std::vector<SprinkleType> variants);
    // A choice button was tapped: the action receives its topping (nothing before Initialize).
    void Choose(SprinkleType type);

    const std::vector<SprinkleType>& Variants() const { return variants; }

    // The template at the screen path of SprinkleChoice.
    static Engine::Ref<Engine::GameObject> BuildTemplate();

private:
    std::function<void(SprinkleType)> itemChooseAction;
    std::vector<SprinkleType> variants;
};
