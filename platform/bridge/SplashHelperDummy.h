// A splash helper for platforms without a splash image: every member throws Core::NotImplementedException.
#pragma once

#include "core/errors/Exception.h"
#include "platform/bridge/ISplashHelper.h"

namespace Modules::General {

class SplashHelperDummy final : public ISplashHelper {
public:
    Engine::Vector2 SplashSize() const override { throw Core::NotImplementedException(); }
    Engine::Ref<Engine::Texture2D> LoadSplash() override { throw Core::NotImplementedException(); }
    void UnloadSplash(const Engine::Ref<Engine::Texture2D>&) override { throw Core::NotImplementedException(); }
};

}  // namespace Modules::General
