// The debug overlay switch: in the debug build a tap gesture (or four fingers, or the secondary mouse button)
// flips the debug overlay; in the shipped build the component removes itself as soon as it is created.
#pragma once

#include <optional>
#include <vector>

#include "core/events/Event.h"
#include "engine/math/Vector2.h"
#include "framework/helpers/SingletonSceneComponent.h"

namespace Modules::General {

class CustomGUI final : public SingletonSceneComponent<CustomGUI> {
public:
    // The values the scene gives the component; the tap rectangle is in fractions of the screen's width and
    // height, inclusive on every side.
    struct Settings {
        bool shouldStopTouches = false;
        int clicksCount = 5;                                        // taps that switch the overlay; at least 1 is used
        float secondsForClicks = 2;                                 // real seconds in which those taps must fall
        Engine::Vector2 clicksRectMinRelativePosition{0.8f, 0.8f};  // the top-right corner of the screen
        Engine::Vector2 clicksRectMaxRelativePosition{1.0f, 1.0f};
    };

    CustomGUI() = default;
    explicit CustomGUI(Settings settings);

    // Raised in every GUI pass while the overlay is shown; subscribers draw their debug widgets there.
    static Core::Event<>& OnDebugGUI();
    static bool needShowDebugGui() { return showDebugGui; }

    const Settings& settings() const noexcept { return values; }
    // The ring of the last tap times (real seconds since start-up); empty until the component is created.
    const std::vector<float>& clickTimes() const noexcept { return clickTimesRing; }

    // The process-wide state back to its start: overlay hidden, no gesture held, platform not yet decided, no
    // subscribers.
    static void ResetStaticsForTests();

protected:
    void OnSingletonAwake() override;
    void Update() override;
    void OnGUI() override;

private:
    bool IsDevicePlatform();
    void RecordTap();
    bool IsGesturePresent();
    void ResetClickTimes();

    Settings values;
    std::vector<float> clickTimesRing;
    int clickTimesIndex = 0;

    static inline bool showDebugGui = false;
    static inline bool needShowDebugSwitch = false;
    static inline std::optional<bool> isDevicePlatform;
};

}  // namespace Modules::General
