// The device screen as the game sees it: size in pixels, safe area, orientation permissions; tests set them.
#pragma once

#include "engine/math/Rect.h"

namespace Engine {

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

class Screen {
public:
    // 1080 x 1920 portrait by default.
    static int width();
    static int height();
    // Also resets the safe area to the whole screen.
    static void SetSize(int width, int height);
    // In pixels, origin bottom-left; the whole screen unless set.
    static Rect safeArea();
    static void SetSafeArea(Rect area);
    static float dpi();  // default 420
    static void SetDpi(float value);

    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation value);
    static bool autorotateToPortrait();
    static void SetAutorotateToPortrait(bool value);
    static bool autorotateToPortraitUpsideDown();
    static void SetAutorotateToPortraitUpsideDown(bool value);
    static bool autorotateToLandscapeLeft();
    static void SetAutorotateToLandscapeLeft(bool value);
    static bool autorotateToLandscapeRight();
    static void SetAutorotateToLandscapeRight(bool value);

    static int sleepTimeout();  // SleepTimeout::SystemSetting by default
    static void SetSleepTimeout(int value);

private:
    friend class World;
    static void Reset();
};

}  // namespace Engine
