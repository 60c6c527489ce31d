// The one-line hint of the twist and decoration stages. Its text and manner follow the game state it opens in:
// under gesture and tap-by-one control it hides while touched and returns 5 s after the lift, under tap control
// the first touch hides it for good, while decorating it stays until the gameplay closes it.
#pragma once

#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"
#include "ui/screens/BaseScreen.h"

class TextTutorial : public BaseScreen {
public:
    static constexpr std::string_view TwistingText = "Swipe to twist";
    static constexpr std::string_view TapTwistingText = "Tap to twist";
    static constexpr std::string_view CoffeeDecorationText = "Tap to decorate";

    // Set on the template.
    Engine::Ref<Engine::UI::Text> label;
    float showDelayTime = 5.0f;  // s without a touch before the hint returns

    bool ShouldShowMoreThanOneTime() const { return shouldShowMoreThanOneTime; }
    bool ShouldDisableSelf() const { return shouldDisableSelf; }

    // The template at the screen path of TextTutorial.
    static Engine::Ref<Engine::GameObject> BuildTemplate();

protected:
    // Reads the game state and the stick control once, as it is created.
    void Awake() override;
    void Update() override;

private:
    void ShowLabel(bool shown);

    float counter = 0.0f;  // s since the last touch
    bool shouldShowMoreThanOneTime = false;
    bool shouldDisableSelf = false;
};
