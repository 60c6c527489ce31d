// The platform class android.provider.Settings$System: the device's integer system settings by name, read with a
// content resolver; a test flips the auto-rotate switch or removes a setting.
#pragma once

#include <cstdint>
#include <string>

namespace Android::Provider {

class SettingsSystemJava {
public:
    SettingsSystemJava() = delete;

    static constexpr const char* ClassName = "android.provider.Settings$System";
    static constexpr const char* SettingNotFoundException = "android.provider.Settings$SettingNotFoundException";
    // 1 while the system-wide auto-rotate switch is on.
    static constexpr const char* AccelerometerRotation = "accelerometer_rotation";

    // Loads the class with the auto-rotate switch on. Its static getInt(ContentResolver, String) answers the
    // setting; a setting the device lacks throws SettingNotFoundException(name), a null resolver
    // NullPointerException.
    static void Define();

    static void SetInt(const std::string& name, int32_t value);
    static void Remove(const std::string& name);
    static void SetAutoRotation(bool on) { SetInt(AccelerometerRotation, on ? 1 : 0); }
};

}  // namespace Android::Provider
