// What the game's Android package is built with: the engine player's classes, the static splash image and the
// manifest meta-data the build writes. The Java side and the native code both read them from here.
#pragma once

namespace Android::BuildSettings {

// The engine player's Java class (its static field currentActivity) and the activity class it runs.
inline constexpr const char* PlayerClassName = "org.brewdock.engine.EnginePlayer";
inline constexpr const char* PlayerActivityClassName = "org.brewdock.engine.EnginePlayerActivity";

// The package's static splash image: res/drawable/<name>.png under the package root, beside the streaming assets.
inline constexpr const char* StaticSplashImageName = "brewdock_static_splash";
// The manifest meta-data entry holding the splash scaling mode, and the mode this build writes there
// (0: the image at its own size, shrunk only when larger than the screen).
inline constexpr const char* SplashModeMetaDataKey = "brewdock.splash-mode";
inline constexpr int SplashMode = 0;

}  // namespace Android::BuildSettings
