// What the start-up loader asks of the platform: the static splash image the Android package shows while the
// process starts, and the on-screen size at which the package's splash setting shows it, so the loader carries
// the system splash on without a visible jump.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/objects/Ref.h"
#include "engine/render/Texture2D.h"

namespace Modules::General {

class ISplashHelper {
public:
    virtual ~ISplashHelper() = default;

    // In screen pixels; zero until a splash was loaded.
    virtual Engine::Vector2 SplashSize() const = 0;
    // A new texture each call, or none when the image cannot be read.
    virtual Engine::Ref<Engine::Texture2D> LoadSplash() = 0;
    virtual void UnloadSplash(const Engine::Ref<Engine::Texture2D>& texture) = 0;
};

}  // namespace Modules::General
