// Plain storage for the screen facts.
#include "engine/loop/Screen.h"

namespace Engine {

namespace {

// Keeps one process-wide record of screen facts that the getters read and the setters overwrite,
// with no checks on the values. The fields are independent, except that the safe area follows the
// size until it is set explicitly. Nothing here calls out to the device.
struct ScreenState {
    int width = 1080;
    int height = 1920;
    bool safeAreaSet = false;
    Rect safeArea;
    float dpi = 420.0f;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    bool portrait = true;
    bool portraitUpsideDown = false;
    bool landscapeLeft = false;
    bool landscapeRight = false;
    int sleepTimeout = SleepTimeout::SystemSetting;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }

void Screen::SetSize(int width, int height) {
    State().width = width;
    State().height = height;
    // A safe area given for the old size may not fit the new one, so it is dropped. Call
    // SetSafeArea after SetSize, not before.
    State().safeAreaSet = false;
}

Rect Screen::safeArea() {
    const auto& s = State();
    if (s.safeAreaSet) return s.safeArea;
    // Worked out on each call, so it follows the current size; by default it is 1080 by 1920 from
    // the origin.
    return Rect(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height));
}

void Screen::SetSafeArea(Rect area) {
    State().safeArea = area;
    State().safeAreaSet = true;
}

float Screen::dpi() { return State().dpi; }
void Screen::SetDpi(float value) { State().dpi = value; }

ScreenOrientation Screen::orientation() { return State().orientation; }
// Changes only the stored orientation; width and height are not swapped.
void Screen::SetOrientation(ScreenOrientation value) { State().orientation = value; }
bool Screen::autorotateToPortrait() { return State().portrait; }
void Screen::SetAutorotateToPortrait(bool value) { State().portrait = value; }
bool Screen::autorotateToPortraitUpsideDown() { return State().portraitUpsideDown; }
void Screen::SetAutorotateToPortraitUpsideDown(bool value) { State().portraitUpsideDown = value; }
bool Screen::autorotateToLandscapeLeft() { return State().landscapeLeft; }
void Screen::SetAutorotateToLandscapeLeft(bool value) { State().landscapeLeft = value; }
bool Screen::autorotateToLandscapeRight() { return State().landscapeRight; }
void Screen::SetAutorotateToLandscapeRight(bool value) { State().landscapeRight = value; }

int Screen::sleepTimeout() { return State().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { State().sleepTimeout = value; }

// Restores every default, including the unset safe area.
void Screen::Reset() { State() = ScreenState{}; }

}  // namespace Engine
