// The debug overlay switch in the debug build: the tap ring, the held gestures and the input it swallows.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Screen.h"
#include "framework/helpers/CustomGUI.h"
#include "tests/framework/helpers/FrameworkTestWorld.h"

using Engine::FrameLoop;
using Engine::Input;
using Engine::TouchPhase;
using Engine::Vector2;
using Modules::General::CustomGUI;

namespace {

// Drives the debug overlay switch with injected input, one frame at a time. SwitchWorld prepares
// the platform, the screen and the tap rectangle and then creates the component; its Touch and
// Click spend one frame on the press and one on the release. The tests watch the static
// needShowDebugGui flag flip. A probe component reads the mouse button after the switch has
// updated, which shows whether the input was swallowed.
constexpr float kFrame = 0.1f;

// A 1000 x 2000 screen whose tap rectangle is x 800..1000, y 1600..2000.
class SwitchWorld {
public:
    // The platform and the screen size are set before AddComponent, so the component finds them in
    // place when it starts.
    explicit SwitchWorld(Engine::RuntimePlatform platform, bool shouldStopTouches = false) {
        Engine::Application::SetPlatform(platform);
        Engine::Screen::SetSize(1000, 2000);
        CustomGUI::Settings settings;
        settings.shouldStopTouches = shouldStopTouches;
        settings.clicksRectMinRelativePosition = {0.8f, 0.8f};
        settings.clicksRectMaxRelativePosition = {1.0f, 1.0f};
        component = Engine::GameObject::Create("DebugSwitch")->AddComponent<CustomGUI>(settings);
    }

    // A finger lands in one frame and lifts in the next.
    void Touch(Vector2 at) {
        // Both phases use finger 1, so the lift belongs to the same touch; the step between them
        // gives each phase its own frame.
        Input::InjectTouch(1, TouchPhase::Began, at);
        FrameLoop::Step(kFrame);
        Input::InjectTouch(1, TouchPhase::Ended, at);
        FrameLoop::Step(kFrame);
    }
    void Click(Vector2 at, int button = 0) {
        // The pointer moves before the press, so the frame that sees the button go down already
        // has the right position.
        Input::InjectMousePosition({at.x, at.y, 0.0f});
        Input::InjectMouseButton(button, true);
        FrameLoop::Step(kFrame);
        Input::InjectMouseButton(button, false);
        FrameLoop::Step(kFrame);
    }

    // Declared before component, so it is built first and destroyed last.
    FrameworkTests::FrameworkTestWorld world;
    Engine::Ref<CustomGUI> component;
};

// The centre of the tap rectangle.
const Vector2 kInside{900.0f, 1800.0f};

}  // namespace

TEST(CustomGUI, DebugBuildKeepsTheSwitchWithARingOfLowestTimes) {
    SwitchWorld world(Engine::RuntimePlatform::Android);
    FrameLoop::Step(kFrame);
    ASSERT_TRUE(world.component);
    EXPECT_TRUE(world.component->enabled());
    // One slot for each of the five taps a switch needs. The lowest float is older than any real
    // time, so an unused slot cannot pass for a recent tap.
    EXPECT_EQ(world.component->clickTimes(), std::vector<float>(5, std::numeric_limits<float>::lowest()));
    EXPECT_TRUE(CustomGUI::Instance() == world.component);
}

TEST(CustomGUI, DebugBuildFiveTapsSwitchOnASixthDoesNotSwitchOffFiveSinceTheResetDo) {
    SwitchWorld world(Engine::RuntimePlatform::Android);
    for (int tap = 0; tap < 4; ++tap) world.Touch(kInside);
    EXPECT_FALSE(CustomGUI::needShowDebugGui());
    world.Touch(kInside);
    EXPECT_TRUE(CustomGUI::needShowDebugGui());

    world.Touch(kInside);  // the ring was reset: this is the first tap of a new series
    // Together with the tap above these make four since the reset, one too few. The next tap is
    // the fifth and hides the overlay.
    for (int tap = 0; tap < 3; ++tap) world.Touch(kInside);
    EXPECT_TRUE(CustomGUI::needShowDebugGui());
    world.Touch(kInside);
    EXPECT_FALSE(CustomGUI::needShowDebugGui());
}

TEST(CustomGUI, DebugBuildTapsSpreadBeyondTheWindowDoNotSwitch) {
    SwitchWorld world(Engine::RuntimePlatform::Android);
    for (int tap = 0; tap < 5; ++tap) {
        world.Touch(kInside);
        // A touch takes 0.2 s and this pause 0.4 s, so taps come 0.6 s apart instead of the 0.2 s
        // of the test above.
        FrameLoop::Step(0.4f);  // five taps over 2.8 s
    }
    EXPECT_FALSE(CustomGUI::needShowDebugGui());
}

TEST(CustomGUI, DebugBuildTheTapRectangleIsInclusiveOnEverySide) {
    struct Case {
        Vector2 at;
        bool counts;
    };
    // Three points lie exactly on the corners and count; the last two are one unit outside, at x
    // 799 and at y 1599.
    const std::vector<Case> cases = {
        {{800.0f, 1600.0f}, true},  {{1000.0f, 2000.0f}, true}, {{800.0f, 2000.0f}, true},
        {{799.0f, 1800.0f}, false}, {{900.0f, 1599.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        // The flag is static and the first three cases leave it on, so the last two can read false
        // only if each new world starts with the overlay hidden.
        SwitchWorld world(Engine::RuntimePlatform::Android);
        for (int tap = 0; tap < 5; ++tap) world.Touch(c.at);
        EXPECT_EQ(CustomGUI::needShowDebugGui(), c.counts);
    }
}

TEST(CustomGUI, DebugBuildFourFingersHeldForManyFramesFlipTheOverlayOnce) {
    SwitchWorld world(Engine::RuntimePlatform::Android);
    const Vector2 far{10.0f, 10.0f};  // outside the tap rectangle
    for (int finger = 1; finger <= 4; ++finger) Input::InjectTouch(finger, TouchPhase::Began, far);
    // Ten is even on purpose for this check: a flip in each held frame would end with the overlay
    // hidden again.
    for (int frame = 0; frame < 10; ++frame) FrameLoop::Step(kFrame);
    EXPECT_TRUE(CustomGUI::needShowDebugGui());

    // Lifting one finger changes nothing by itself but ends the gesture, so putting it back counts
    // as a new one and flips the overlay a second time.
    Input::InjectTouch(4, TouchPhase::Ended, far);
    FrameLoop::Step(kFrame);
    FrameLoop::Step(kFrame);
    EXPECT_TRUE(CustomGUI::needShowDebugGui());
    Input::InjectTouch(4, TouchPhase::Began, far);
    FrameLoop::Step(kFrame);
    EXPECT_FALSE(CustomGUI::needShowDebugGui());
}

TEST(CustomGUI, DebugBuildOffAPhoneTheSecondaryButtonAndPrimaryClicksSwitch) {
    SwitchWorld world(Engine::RuntimePlatform::LinuxPlayer);
    // The point is outside the tap rectangle, so the secondary button works anywhere. The primary
    // clicks below then turn off what it turned on.
    world.Click({10.0f, 10.0f}, 1);
    EXPECT_TRUE(CustomGUI::needShowDebugGui());
    for (int click = 0; click < 5; ++click) world.Click(kInside);
    EXPECT_FALSE(CustomGUI::needShowDebugGui());
}

TEST(CustomGUI, DebugBuildTheShownOverlayRaisesOnDebugGuiInEveryGuiPass) {
    SwitchWorld world(Engine::RuntimePlatform::LinuxPlayer);
    int raised = 0;
    CustomGUI::OnDebugGUI().Subscribe([&] { ++raised; });
    FrameLoop::Step(kFrame);
    EXPECT_EQ(raised, 0);
    world.Click({10.0f, 10.0f}, 1);  // two frames
    FrameLoop::Step(kFrame);
    // The press frame already raises the event, then the release frame and the extra step: 1 + 1 +
    // 1 = 3.
    EXPECT_EQ(raised, 3);
}

namespace {

// Created after the switch, so it updates after it in each frame.
class PrimaryButtonProbe final : public Engine::SceneComponent {
public:
    std::vector<bool> held;

protected:
    void Update() override { held.push_back(Input::GetMouseButton(0)); }
};

std::vector<bool> HeldWhileOverlayShown(bool shouldStopTouches) {
    SwitchWorld world(Engine::RuntimePlatform::LinuxPlayer, shouldStopTouches);
    auto probe = Engine::GameObject::Create<PrimaryButtonProbe>("Probe")->GetComponent<PrimaryButtonProbe>();
    world.Click({10.0f, 10.0f}, 1);
    // Away from the tap rectangle, so holding the primary button is not also a tap on the switch.
    Input::InjectMousePosition({10.0f, 10.0f, 0.0f});
    Input::InjectMouseButton(0, true);
    // Drops what was recorded during the click that showed the overlay, so the result holds just
    // the next two frames.
    probe->held.clear();
    FrameLoop::Step(kFrame);
    FrameLoop::Step(kFrame);
    return probe->held;
}

}  // namespace

TEST(CustomGUI, DebugBuildTheShownOverlaySwallowsInputOnlyWhenAskedTo) {
    EXPECT_EQ(HeldWhileOverlayShown(true), (std::vector<bool>{false, false}));
    EXPECT_EQ(HeldWhileOverlayShown(false), (std::vector<bool>{true, true}));
}
