// The device's splash helper: reads the package's static splash PNG beside the streaming assets and sizes it by
// the scaling mode the build records in the application's meta-data.
#pragma once

#include <string>

#include "android/AndroidBuildSettings.h"
#include "platform/bridge/ISplashHelper.h"

namespace Modules::General {

// Main thread: LoadSplash blocks it while the local file is read.
class SplashHelperAndroid final : public ISplashHelper {
public:
    static constexpr const char* GetMetaDataMethodName = "UtilitiesGetMetaDataInt";
    static constexpr const char* SplashMetaDataKey = Android::BuildSettings::SplashModeMetaDataKey;
    // The file name of the engine's static splash image, without ".png".
    static constexpr const char* SplashImageName = Android::BuildSettings::StaticSplashImageName;

    Engine::Vector2 SplashSize() const override { return splashSize; }
    void SetSplashSize(Engine::Vector2 value) { splashSize = value; }

    // GETs "<parent of the streaming assets>/res/drawable/<SplashImageName>.png" (file:// prefixed where the path
    // has no scheme), sleeping 5 ms between looks at the request. An error, no body or bytes that are not an
    // image give none. A decoded texture (not saved with the scene, clamped at its edges) sets SplashSize by
    // the meta-data's mode; a mode other than 0, 1 and 2 throws as CalculateSplashSize does, and a failing
    // meta-data lookup throws its Java error, each leaving no texture behind.
    Engine::Ref<Engine::Texture2D> LoadSplash() override;
    // Nothing to release on this platform.
    void UnloadSplash(const Engine::Ref<Engine::Texture2D>&) override {}

    // The address LoadSplash reads.
    static std::string SplashUrl();

private:
    Engine::Vector2 splashSize;
};

}  // namespace Modules::General
