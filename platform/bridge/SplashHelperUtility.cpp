// One ratio for both axes, so the splash keeps its proportions in every mode.
#include "platform/bridge/SplashHelperUtility.h"

#include <algorithm>
#include <string>

#include "core/errors/Exception.h"
#include "engine/loop/Screen.h"

namespace Modules::General {

// Scales a texture to the screen by dividing both sides by a single ratio, which the mode selects.
Engine::Vector2 SplashHelperUtility::CalculateSplashSize(Engine::Vector2 textureSize, int splashType) {
    const float widthRatio = textureSize.x / static_cast<float>(Engine::Screen::width());
    const float heightRatio = textureSize.y / static_cast<float>(Engine::Screen::height());
    float ratio = 1.0f;
    switch (splashType) {
        case 0:
            // On a 1000x2000 screen a 500x500 texture has ratios 0.5 and 0.25, so 1 wins and it
            // stays 500x500.
            ratio = std::max({widthRatio, heightRatio, 1.0f});
            break;
        case 1:
            // Without the 1, small images grow: the same texture is divided by 0.5 and becomes
            // 1000x1000.
            ratio = std::max(widthRatio, heightRatio);
            break;
        case 2:
            // Here 0.25 is chosen, giving 2000x2000, twice the screen's width.
            ratio = std::min(widthRatio, heightRatio);
            break;
        default:
            throw Core::NotImplementedException("Splash type with value " + std::to_string(splashType) +
                                                " not implemented!");
    }
    return Engine::Vector2(textureSize.x / ratio, textureSize.y / ratio);
}

}  // namespace Modules::General
