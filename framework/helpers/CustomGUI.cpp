// The overlay switch's per-frame gesture detection; the switch flips once per gesture, never once per frame.
#include "framework/helpers/CustomGUI.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/loop/Screen.h"
#include "engine/loop/Time.h"
#include "framework/helpers/BuildInfo.h"

namespace Modules::General {

CustomGUI::CustomGUI(Settings settings) : values(std::move(settings)) {}

Core::Event<>& CustomGUI::OnDebugGUI() {
    // Created on first use, so code that subscribes during static initialisation still finds a
    // constructed event.
    static Core::Event<> event;
    return event;
}

// Only the static state is reset; an existing component keeps its tap ring and index.
void CustomGUI::ResetStaticsForTests() {
    showDebugGui = false;
    needShowDebugSwitch = false;
    isDevicePlatform.reset();
    OnDebugGUI().Clear();
}

void CustomGUI::OnSingletonAwake() {
    if constexpr (!BuildInfo::IsDebugBuild) {
        SetEnabled(false);
        Destroy(Engine::Ref<Engine::Object>(this));
        return;
    }
    // A ring of no slots would make every frame a gesture.
    values.clicksCount = std::max(values.clicksCount, 1);
    clickTimesRing.assign(static_cast<std::size_t>(values.clicksCount), 0.0f);
    // The zeros from assign must not stay: in the first secondsForClicks after start-up, time 0
    // lies inside the window and the ring would pass for a full set of taps.
    ResetClickTimes();
}

bool CustomGUI::IsDevicePlatform() {
    // Asked once and then shared by all later calls until ResetStaticsForTests clears it.
    if (!isDevicePlatform) isDevicePlatform = Engine::Application::isMobilePlatform();
    return *isDevicePlatform;
}

// clickTimesIndex can stay where it is, since with all slots equal the ring may be filled from any
// position.
void CustomGUI::ResetClickTimes() {
    // The lowest float: an old tap can never fall inside the window again.
    std::fill(clickTimesRing.begin(), clickTimesRing.end(), std::numeric_limits<float>::lowest());
}

void CustomGUI::RecordTap() {
    std::optional<Engine::Vector2> tap;
    if (IsDevicePlatform()) {
        if (Engine::Input::touchCount() > 0) {
            const Engine::Touch first = Engine::Input::GetTouch(0);
            // Only the frame in which the first finger lands counts, so a held finger is one tap,
            // not one per frame.
            if (first.phase == Engine::TouchPhase::Began) tap = first.position;
        }
    } else if (Engine::Input::GetMouseButtonDown(0)) {
        tap = Engine::Vector2(Engine::Input::mousePosition());
    }
    if (!tap) return;
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    const Engine::Vector2& min = values.clicksRectMinRelativePosition;
    const Engine::Vector2& max = values.clicksRectMaxRelativePosition;
    // The fractions are scaled by the current screen size at each tap: at 1920 x 1080 the default
    // rectangle starts at x = 1536, y = 864.
    const bool inside =
        tap->x >= min.x * width && tap->x <= max.x * width && tap->y >= min.y * height && tap->y <= max.y * height;
    if (!inside) return;
    clickTimesRing[static_cast<std::size_t>(clickTimesIndex)] = Engine::Time::realtimeSinceStartup();
    // The next slot holds the oldest time, so the ring keeps the last clicksCount taps. The
    // modulus cannot be zero because OnSingletonAwake raises the count to at least 1.
    clickTimesIndex = (clickTimesIndex + 1) % values.clicksCount;
}

bool CustomGUI::IsGesturePresent() {
    if (IsDevicePlatform()) {
        if (Engine::Input::touchCount() == 4) return true;
    } else if (Engine::Input::GetMouseButtonDown(1)) {
        return true;
    }
    const float windowStart = Engine::Time::realtimeSinceStartup() - values.secondsForClicks;
    // With five slots and 2 seconds, taps at 10.0, 10.4, 10.8, 11.2 and 11.6 pass at 11.6, since
    // the window starts at 9.6. One older slot is enough to fail.
    return std::all_of(clickTimesRing.begin(), clickTimesRing.end(),
                       [windowStart](float time) { return time >= windowStart; });
}

void CustomGUI::Update() {
    // Recording comes before the test so that the last tap completes the gesture in its own frame.
    RecordTap();
    if (IsGesturePresent()) {
        // needShowDebugSwitch is a latch: four fingers held over many frames flip the overlay in
        // the first one, and a frame without a gesture must pass before the next flip.
        if (!needShowDebugSwitch) {
            needShowDebugSwitch = true;
            showDebugGui = !showDebugGui;
            // Without this the same taps would keep the gesture present, and the latch held, until
            // they aged out of the window.
            ResetClickTimes();
        }
    } else {
        needShowDebugSwitch = false;
    }
    // This follows the gesture test, which has by then read the frame's input, so the overlay can
    // still be switched off while touches are being stopped.
    if (showDebugGui && values.shouldStopTouches) Engine::Input::ResetInputAxes();
}

void CustomGUI::OnGUI() {
    if (showDebugGui) OnDebugGUI().Raise();
}

}  // namespace Modules::General
