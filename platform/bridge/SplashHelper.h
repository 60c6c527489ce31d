// The splash helper the loader uses: forwards to the platform's implementation, made on first use.
#pragma once

#include <memory>

#include "platform/bridge/ISplashHelper.h"

namespace Modules::General {

class SplashHelper final : public ISplashHelper {
public:
    // A SplashHelperAndroid is made on first use.
    SplashHelper() = default;
    // Forwards to the given implementation instead (a test's or the dummy).
    explicit SplashHelper(std::unique_ptr<ISplashHelper> implementor)
        : splashHelperImplementor(std::move(implementor)) {}

    Engine::Vector2 SplashSize() const override { return Implementor().SplashSize(); }
    Engine::Ref<Engine::Texture2D> LoadSplash() override { return Implementor().LoadSplash(); }
    void UnloadSplash(const Engine::Ref<Engine::Texture2D>& texture) override { Implementor().UnloadSplash(texture); }

private:
    ISplashHelper& Implementor() const;

    mutable std::unique_ptr<ISplashHelper> splashHelperImplementor;
};

}  // namespace Modules::General
