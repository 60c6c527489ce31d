// The on-screen size of the splash image under the package's splash scaling mode.
#pragma once

#include "engine/math/Vector2.h"

namespace Modules::General {

class SplashHelperUtility {
public:
    SplashHelperUtility() = delete;

    // The texture's size divided by one ratio to the screen (Engine::Screen, pixels): mode 0 the largest of the
    // width ratio, the height ratio and 1 (its own size, shrunk only to fit), 1 the larger ratio (fit inside),
    // 2 the smaller (fill, cropped). Any other mode throws Core::NotImplementedException
    // "Splash type with value <mode> not implemented!".
    static Engine::Vector2 CalculateSplashSize(Engine::Vector2 textureSize, int splashType);
};

}  // namespace Modules::General
