// The one-line hint of the twist and decoration phases.
#pragma once

#include <string_view>

#include "ui/screens/BaseScreen.h"

class TextTutorial : public BaseScreen {
public:
    static constexpr std::string_view TwistingText = "Swipe to twist";
    static constexpr std::string_view TapTwistingText = "Tap to twist";
    static constexpr std::string_view CoffeeDecorationText = "Tap to decorate";

    // The template at the screen path of TextTutorial.
    static Engine::Ref<Engine::GameObject> BuildTemplate();
};
