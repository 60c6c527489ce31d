// The records of the ad simulator's settings: per-kind module settings, the banner's size and device, the
// full-screen placeholder's timing.
#pragma once

#include <vector>

#include "ads/advertising/AdActionResultType.h"
#include "ads/advertising/AdModule.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace Modules::Advertising {

enum class BannerSizeType {
    BannerType_320x50 = 0,
    BannerType_300x250 = 1,
    BannerType_728x90 = 2,
    BannerType_160x600 = 3,
    BannerType_Custom = 4,
};

enum class BannerPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5 };

// The value is the phone's dots per inch.
enum class DeviceDPI {
    None = 0,
    Iphone5 = 326,
    Iphone7Plus = 401,
    IphoneX = 463,
    IphoneXr = 324,
    IphoneXsMax = 456,
    SamsungS8 = 568,
    XiaomiRN5 = 403,
    Custom = 465,
};

// A key that closes the shown placeholder with this result.
struct AdCloseStatusHotKey {
    Engine::KeyCode hotkey = Engine::KeyCode::Escape;
    AdActionResultType closeResultType = AdActionResultType::Success;
};

class AdModuleSettings {
public:
    virtual ~AdModuleSettings() = default;
    virtual AdModule ModuleType() const = 0;

    int firstLoadDelay = 1;  // seconds to the first simulated load
    int reloadDelay = 2;     // seconds from each close to the next simulated load
    std::vector<AdCloseStatusHotKey> hotKeys{AdCloseStatusHotKey{}};
};

class InterstitialSettings final : public AdModuleSettings {
public:
    AdModule ModuleType() const override { return AdModule::Interstitial; }
};

class RewardedVideoSettings final : public AdModuleSettings {
public:
    AdModule ModuleType() const override { return AdModule::RewardedVideo; }
};

class CustomBannerSettings final : public AdModuleSettings {
public:
    AdModule ModuleType() const override { return AdModule::Banner; }

    float NotchAreaSize() const { return useNotchArea ? notchAreaSize : 0.0f; }
    float HomeButtonAreaSize() const { return useHomeButtonArea ? homeButtonAreaSize : 0.0f; }
    // None and Custom use customDeviceDPI, or 463 while it is 0.
    int CurrentDeviceDPI() const {
        if (currentDeviceDPI != DeviceDPI::None && currentDeviceDPI != DeviceDPI::Custom) {
            return static_cast<int>(currentDeviceDPI);
        }
        return customDeviceDPI == 0 ? 463 : customDeviceDPI;
    }

    BannerSizeType sizeType = BannerSizeType::BannerType_320x50;
    BannerPosition position = BannerPosition::Bottom;
    Engine::Vector2 customBannerSize = Engine::Vector2::zero;
    bool useNotchArea = true;
    float notchAreaSize = 63.0f;
    bool useHomeButtonArea = true;
    float homeButtonAreaSize = 44.0f;
    DeviceDPI currentDeviceDPI = DeviceDPI::IphoneX;
    int customDeviceDPI = 0;
};

struct VideoSettings {
    float fullScreenAdDuration = 15.0f;         // seconds until a close counts as watched
    float interstitialCloseButtonDelay = 5.0f;  // seconds before the interstitial can be closed
    bool shouldUseUnscaledDeltaTime = false;
};

}  // namespace Modules::Advertising
