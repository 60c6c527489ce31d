// Whether the device's system-wide auto-rotate switch is on, read from the system settings through the current
// activity of the engine player's Java class.
#pragma once

#include "android/AndroidBuildSettings.h"

namespace Modules::General {

class AndroidScreenOrientationUtility {
public:
    AndroidScreenOrientationUtility() = delete;

    static constexpr const char* PlayerClassName = Android::BuildSettings::PlayerClassName;
    static constexpr const char* SettingsSystemClassName = "android.provider.Settings$System";
    static constexpr const char* AccelerometerRotationSetting = "accelerometer_rotation";

    // True when Settings$System "accelerometer_rotation" is 1. Direct Java calls on the calling thread, which must
    // be attached; a failing call (no activity, a missing setting) throws its Java error after the player class's
    // handle is released, as it is on every path.
    static bool AllowAutoRotation();
};

}  // namespace Modules::General
