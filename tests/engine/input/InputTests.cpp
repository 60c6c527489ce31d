// Input frames: an injected press is down for one frame, held after, up for one frame; touches keep their phases.
#include <gtest/gtest.h>

#include <thread>

#include "core/errors/Exception.h"
#include "engine/input/Input.h"

using Engine::Input;
using Engine::KeyCode;
using Engine::TouchPhase;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Drives the static Input state through hand-stepped frames. Inject calls only queue events;
// BeginFrame, or the first query of a frame, takes the queue in, and later events wait for the
// next frame. EndFrame closes the frame, first taking in events nobody looked at, and drops its
// one-frame edges. A test therefore injects, steps and checks in a strict order, and the fixture
// resets Input around each one because its state outlives a test.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

// Filled by position as down, held, up, so {true, false, true} is a key tapped within one frame.
struct Edges {
    bool down, held, up;
};

// Asking is itself a look: if the frame has not taken its events yet, the first of these queries
// makes it do so.
Edges KeyEdges(KeyCode key) { return {Input::GetKeyDown(key), Input::GetKey(key), Input::GetKeyUp(key)}; }
Edges ButtonEdges(int button) {
    return {Input::GetMouseButtonDown(button), Input::GetMouseButton(button), Input::GetMouseButtonUp(button)};
}

// Failures are reported at these lines and not at the caller's, so the text in when is what tells
// the frames apart.
void ExpectEdges(Edges actual, Edges expected, const char* when) {
    EXPECT_EQ(actual.down, expected.down) << "down, " << when;
    EXPECT_EQ(actual.held, expected.held) << "held, " << when;
    EXPECT_EQ(actual.up, expected.up) << "up, " << when;
}

// Exact comparison works because the tests use small whole coordinates, whose differences a float
// holds without rounding.
void ExpectTouch(int index, int fingerId, TouchPhase phase, Vector2 position, Vector2 delta) {
    Engine::Touch touch = Input::GetTouch(index);
    EXPECT_EQ(touch.fingerId, fingerId);
    EXPECT_EQ(touch.phase, phase);
    EXPECT_TRUE(Engine::ExactlyEqual(touch.position, position)) << touch.position.x << "," << touch.position.y;
    EXPECT_TRUE(Engine::ExactlyEqual(touch.deltaPosition, delta))
        << touch.deltaPosition.x << "," << touch.deltaPosition.y;
}

}  // namespace

TEST_F(InputTest, KeyPressIsDownForOneFrameHeldBetweenAndUpForOneFrame) {
    const KeyCode keys[] = {KeyCode::A,         KeyCode::Z,         KeyCode::Alpha0,     KeyCode::Alpha9,
                            KeyCode::Escape,    KeyCode::Space,     KeyCode::Return,     KeyCode::UpArrow,
                            KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::F1,
                            KeyCode::F12};
    for (KeyCode key : keys) {
        SCOPED_TRACE(static_cast<int>(key));
        Input::InjectKey(key, true);
        // There is no BeginFrame before this; the first query takes the press in.
        ExpectEdges(KeyEdges(key), {true, true, false}, "frame of the press");
        Input::EndFrame();
        ExpectEdges(KeyEdges(key), {false, true, false}, "next frame");
        Input::EndFrame();
        ExpectEdges(KeyEdges(key), {false, true, false}, "frame after");
        // This frame has already been looked at, so the release waits and shows only after the
        // EndFrame below.
        Input::InjectKey(key, false);
        Input::EndFrame();
        ExpectEdges(KeyEdges(key), {false, false, true}, "frame of the release");
        Input::EndFrame();
        ExpectEdges(KeyEdges(key), {false, false, false}, "after the release");
        // The check above used up the current frame. Stepping once more gives the next key a fresh
        // one, so its press shows at once.
        Input::EndFrame();
    }
}

TEST_F(InputTest, MouseButtonPressIsDownForOneFrameHeldBetweenAndUpForOneFrame) {
    for (int button = 0; button < 3; ++button) {
        SCOPED_TRACE(button);
        Input::InjectMouseButton(button, true);
        Input::BeginFrame();
        ExpectEdges(ButtonEdges(button), {true, true, false}, "frame of the press");
        // A press must not leak into the other buttons.
        for (int other = 0; other < 3; ++other) {
            if (other != button) {
                EXPECT_FALSE(Input::GetMouseButton(other)) << other;
            }
        }
        Input::EndFrame();
        ExpectEdges(ButtonEdges(button), {false, true, false}, "next frame");
        Input::InjectMouseButton(button, false);
        Input::EndFrame();
        ExpectEdges(ButtonEdges(button), {false, false, true}, "frame of the release");
        Input::EndFrame();
        ExpectEdges(ButtonEdges(button), {false, false, false}, "after the release");
        Input::EndFrame();
    }
}

TEST_F(InputTest, PressAndReleaseBeforeOneFrameShowBothEdgesInThatFrame) {
    Input::InjectKey(KeyCode::Space, true);
    Input::InjectKey(KeyCode::Space, false);
    Input::BeginFrame();
    // Both edges survive although the key is already up again, so code that reads only the down
    // edge still notices a quick tap.
    ExpectEdges(KeyEdges(KeyCode::Space), {true, false, true}, "frame of the tap");
    Input::EndFrame();
    ExpectEdges(KeyEdges(KeyCode::Space), {false, false, false}, "next frame");
}

TEST_F(InputTest, RepeatedPressWhileHeldMakesNoNewDownEdge) {
    Input::InjectMouseButton(0, true);
    Input::BeginFrame();
    // The press was taken in by BeginFrame, so this repeat belongs to the next frame, where the
    // button is already held and gives no second edge.
    Input::InjectMouseButton(0, true);
    Input::EndFrame();
    ExpectEdges(ButtonEdges(0), {false, true, false}, "second press while held");
    Input::InjectMouseButton(0, false);
    Input::InjectMouseButton(0, false);
    Input::EndFrame();
    ExpectEdges(ButtonEdges(0), {false, false, true}, "two releases in one frame");
    // A release needs a held button to make an edge; on one that is already up it changes nothing.
    Input::InjectMouseButton(0, false);
    Input::EndFrame();
    ExpectEdges(ButtonEdges(0), {false, false, false}, "release while up");
}

TEST_F(InputTest, InvalidMouseButtonIsAMistake) {
    // The values just outside the valid buttons, 0 to 2.
    for (int button : {-1, 3}) {
        try {
            Input::GetMouseButton(button);
            FAIL() << "no error";
        } catch (const Core::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.Message(), "Invalid mouse button index.");
            EXPECT_EQ(error.ParamName(), "button");
        }
        // Injection checks the index when called, so the error reaches the injecting code and not
        // whoever reads the next frame.
        EXPECT_THROW(Input::InjectMouseButton(button, true), Core::ArgumentOutOfRangeException);
    }
}

TEST_F(InputTest, EventsInjectedAfterTheFrameLookedWaitForTheNextFrame) {
    Input::BeginFrame();
    // The z of 9 does not survive: the position read in the next frame has z 0.
    Input::InjectMousePosition(Vector3(120.0f, 340.0f, 9.0f));
    Input::InjectMouseButton(0, true);
    EXPECT_TRUE(Engine::ExactlyEqual(Input::mousePosition(), Vector3(0.0f, 0.0f, 0.0f)));
    EXPECT_FALSE(Input::GetMouseButton(0));

    Input::EndFrame();
    EXPECT_TRUE(Engine::ExactlyEqual(Input::mousePosition(), Vector3(120.0f, 340.0f, 0.0f)));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST_F(InputTest, FrameThatNeverLooksStillTakesItsEdges) {
    Input::InjectKey(KeyCode::Space, true);
    Input::InjectKey(KeyCode::Space, false);
    Input::InjectKey(KeyCode::Return, true);
    // EndFrame takes in the three events and ends their frame in one go. The tap vanishes
    // completely, while the press loses its down edge but stays held.
    Input::EndFrame();
    ExpectEdges(KeyEdges(KeyCode::Space), {false, false, false}, "a tap nobody looked at");
    ExpectEdges(KeyEdges(KeyCode::Return), {false, true, false}, "a press nobody looked at");
}

TEST_F(InputTest, TouchGoesThroughItsPhasesWithDeltas) {
    Input::InjectTouch(5, TouchPhase::Began, {10.0f, 20.0f});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    ExpectTouch(0, 5, TouchPhase::Began, {10.0f, 20.0f}, {0.0f, 0.0f});

    Input::EndFrame();
    // With no new event the finger turns Stationary by itself; nothing has to inject that phase.
    ExpectTouch(0, 5, TouchPhase::Stationary, {10.0f, 20.0f}, {0.0f, 0.0f});

    Input::InjectTouch(5, TouchPhase::Moved, {12.0f, 23.0f});
    // Moves within one frame merge. The last position wins and the delta is measured from the
    // previous frame: 15 - 10 = 5 and 26 - 20 = 6.
    Input::InjectTouch(5, TouchPhase::Moved, {15.0f, 26.0f});
    Input::EndFrame();
    ExpectTouch(0, 5, TouchPhase::Moved, {15.0f, 26.0f}, {5.0f, 6.0f});

    Input::EndFrame();
    ExpectTouch(0, 5, TouchPhase::Stationary, {15.0f, 26.0f}, {0.0f, 0.0f});

    // The lift may carry a new position, and its delta still counts: 16 - 15 = 1.
    Input::InjectTouch(5, TouchPhase::Ended, {16.0f, 26.0f});
    Input::EndFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    ExpectTouch(0, 5, TouchPhase::Ended, {16.0f, 26.0f}, {1.0f, 0.0f});

    // A finished touch is reported for one frame and then leaves the list.
    Input::EndFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TapWithinOneFrameBeginsInOneFrameAndEndsInTheNext) {
    for (TouchPhase end : {TouchPhase::Ended, TouchPhase::Canceled}) {
        Input::InjectTouch(1, TouchPhase::Began, {1.0f, 1.0f});
        Input::InjectTouch(1, TouchPhase::Moved, {2.0f, 2.0f});
        // All three events land in one frame, but a touch has one phase per frame, so the end is
        // held back. The first frame shows Began at the moved position with no delta, the second
        // the end with 3 - 2 = 1 on each axis.
        Input::InjectTouch(1, end, {3.0f, 3.0f});
        Input::BeginFrame();
        ASSERT_EQ(Input::touchCount(), 1);
        ExpectTouch(0, 1, TouchPhase::Began, {2.0f, 2.0f}, {0.0f, 0.0f});
        Input::EndFrame();
        ASSERT_EQ(Input::touchCount(), 1);
        ExpectTouch(0, 1, end, {3.0f, 3.0f}, {1.0f, 1.0f});
        Input::EndFrame();
        EXPECT_EQ(Input::touchCount(), 0);
        // The count above looked at this frame, so the next round needs a new one for its Began to
        // be taken in at once.
        Input::EndFrame();
    }
}

TEST_F(InputTest, EventsForAFingerThatIsNotDownAreIgnored) {
    // Neither finger has begun, so there is no touch to update; the events neither create one nor
    // raise an error.
    Input::InjectTouch(7, TouchPhase::Moved, {1.0f, 1.0f});
    Input::InjectTouch(8, TouchPhase::Ended, {1.0f, 1.0f});
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, MultiTouchReportsEveryFingerInTheOrderTheyLanded) {
    Input::InjectTouch(3, TouchPhase::Began, {1.0f, 1.0f});
    Input::InjectTouch(1, TouchPhase::Began, {2.0f, 2.0f});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    // Landing order decides the index, not the finger id, so 3 comes before 1.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);

    Input::InjectTouch(3, TouchPhase::Ended, {1.0f, 1.0f});
    Input::EndFrame();
    // The first step shows finger 3 as Ended and this one removes it, which moves finger 1 down to
    // index 0. An index therefore does not identify a finger across frames; fingerId does.
    Input::EndFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    ExpectTouch(0, 1, TouchPhase::Stationary, {2.0f, 2.0f}, {0.0f, 0.0f});
}

TEST_F(InputTest, WithMultiTouchOffOnlyTheFirstFingerIsReported) {
    Input::SetMultiTouchEnabled(false);
    EXPECT_FALSE(Input::multiTouchEnabled());
    Input::InjectTouch(1, TouchPhase::Began, {10.0f, 10.0f});
    Input::InjectTouch(2, TouchPhase::Began, {50.0f, 50.0f});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    ExpectTouch(0, 1, TouchPhase::Began, {10.0f, 10.0f}, {0.0f, 0.0f});

    // The ignored finger's moves must neither add a touch nor disturb the first one, which stays
    // Stationary at its own position.
    Input::InjectTouch(2, TouchPhase::Moved, {60.0f, 60.0f});
    Input::EndFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    ExpectTouch(0, 1, TouchPhase::Stationary, {10.0f, 10.0f}, {0.0f, 0.0f});

    // The second finger, still down, never takes over when the first lifts.
    Input::InjectTouch(1, TouchPhase::Ended, {10.0f, 10.0f});
    Input::EndFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::EndFrame();
    EXPECT_EQ(Input::touchCount(), 0);

    // Once both earlier fingers are up, the next one to land counts as first again, even when the
    // last lift and the landing share a frame.
    Input::InjectTouch(2, TouchPhase::Ended, {60.0f, 60.0f});
    Input::InjectTouch(3, TouchPhase::Began, {30.0f, 30.0f});
    Input::EndFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    ExpectTouch(0, 3, TouchPhase::Began, {30.0f, 30.0f}, {0.0f, 0.0f});
}

TEST_F(InputTest, WithMultiTouchOffAFingerLandingAsTheFirstLiftsBeginsNextFrame) {
    Input::SetMultiTouchEnabled(false);
    Input::InjectTouch(1, TouchPhase::Began, {10.0f, 10.0f});
    Input::BeginFrame();
    Input::InjectTouch(1, TouchPhase::Ended, {10.0f, 10.0f});
    // The landing is queued behind the lift, so finger 2 arrives when no finger is down and is
    // accepted. Showing it beside the Ended touch would report two at once, so its Began waits one
    // frame.
    Input::InjectTouch(2, TouchPhase::Began, {20.0f, 20.0f});
    Input::EndFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    ExpectTouch(0, 1, TouchPhase::Ended, {10.0f, 10.0f}, {0.0f, 0.0f});
    Input::EndFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    ExpectTouch(0, 2, TouchPhase::Began, {20.0f, 20.0f}, {0.0f, 0.0f});
}

TEST_F(InputTest, FirstTouchActsAsPrimaryMouseButton) {
    Input::InjectTouch(4, TouchPhase::Began, {100.0f, 200.0f});
    Input::BeginFrame();
    // The touch drives button 0 through the same edges as a real press, and the mouse position
    // follows the finger with z 0.
    ExpectEdges(ButtonEdges(0), {true, true, false}, "touch began");
    EXPECT_TRUE(Engine::ExactlyEqual(Input::mousePosition(), Vector3(100.0f, 200.0f, 0.0f)));

    Input::InjectTouch(4, TouchPhase::Moved, {110.0f, 190.0f});
    Input::EndFrame();
    ExpectEdges(ButtonEdges(0), {false, true, false}, "touch moved");
    EXPECT_TRUE(Engine::ExactlyEqual(Input::mousePosition(), Vector3(110.0f, 190.0f, 0.0f)));

    Input::InjectTouch(4, TouchPhase::Ended, {110.0f, 190.0f});
    Input::EndFrame();
    ExpectEdges(ButtonEdges(0), {false, false, true}, "touch ended");

    // Finger 4 is already up, so button 0 could only go down here through the new touch, which the
    // switch now prevents.
    Input::SetSimulateMouseWithTouches(false);
    Input::InjectTouch(5, TouchPhase::Began, {1.0f, 1.0f});
    Input::EndFrame();
    ExpectEdges(ButtonEdges(0), {false, false, false}, "simulation off");
}

TEST_F(InputTest, GetTouchOutsideTheTouchesIsAMistake) {
    Input::InjectTouch(1, TouchPhase::Began, {0.0f, 0.0f});
    Input::BeginFrame();
    // With one touch only index 0 is valid; these are its neighbours on either side.
    for (int index : {-1, 1}) {
        try {
            Input::GetTouch(index);
            FAIL() << "no error";
        } catch (const Core::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.Message(), "Index out of bounds.");
            EXPECT_EQ(error.ParamName(), "index");
        }
    }
}

TEST_F(InputTest, ResetInputAxesHidesInputForTheRestOfTheFrameOnly) {
    Input::InjectKey(KeyCode::Escape, true);
    Input::InjectMouseButton(0, true);
    Input::InjectTouch(1, TouchPhase::Began, {5.0f, 5.0f});
    Input::BeginFrame();
    // Hides the answers without forgetting the state, so what is still down comes back with the
    // next frame.
    Input::ResetInputAxes();
    ExpectEdges(KeyEdges(KeyCode::Escape), {false, false, false}, "after the reset");
    ExpectEdges(ButtonEdges(0), {false, false, false}, "after the reset");
    EXPECT_EQ(Input::touchCount(), 0);

    Input::EndFrame();
    // Held but not down: the down edge belonged to the hidden frame and is lost, so a press that
    // was reset away does not fire late.
    ExpectEdges(KeyEdges(KeyCode::Escape), {false, true, false}, "next frame");
    ExpectEdges(ButtonEdges(0), {false, true, false}, "next frame");
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, EventsInjectedOnAnotherThreadArriveAtTheNextFrame) {
    std::thread window([] {
        Input::InjectMousePosition(Vector3(3.0f, 4.0f, 0.0f));
        Input::InjectKey(KeyCode::F5, true);
    });
    // Joining before BeginFrame guarantees that both events are queued by the time the frame takes
    // them in.
    window.join();
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F5));
    EXPECT_TRUE(Engine::ExactlyEqual(Input::mousePosition(), Vector3(3.0f, 4.0f, 0.0f)));
}

TEST_F(InputTest, ResetForgetsEverythingAndRestoresTheSwitches) {
    Input::SetMultiTouchEnabled(false);
    Input::SetSimulateMouseWithTouches(false);
    Input::InjectKey(KeyCode::A, true);
    Input::InjectTouch(1, TouchPhase::Began, {5.0f, 5.0f});
    Input::BeginFrame();
    // A has been taken in while B is still waiting, so Reset has to clear both the current state
    // and the queue.
    Input::InjectKey(KeyCode::B, true);  // still queued

    Input::Reset();
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::B));
    EXPECT_EQ(Input::touchCount(), 0);
    // Both switches were turned off above; on is the state Reset returns to.
    EXPECT_TRUE(Input::multiTouchEnabled());
    EXPECT_TRUE(Input::simulateMouseWithTouches());
}

TEST_F(InputTest, KeyOutsideTheTableIsNeverPressed) {
    // Unlike a bad mouse button, a key that is not tracked is quietly ignored, both when injected
    // and when asked about, so codes the engine does not know do no harm.
    Input::InjectKey(KeyCode::None, true);
    Input::InjectKey(static_cast<KeyCode>(100000), true);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
    EXPECT_FALSE(Input::GetKeyDown(static_cast<KeyCode>(100000)));
}

TEST_F(InputTest, TypedTextIsTheFramesInOrderAndEndsWithIt) {
    Input::InjectText("ca");
    // The two hex bytes are one UTF-8 character and the last is a backspace. Text passes through
    // byte for byte, so the reader has to handle the backspace.
    Input::InjectText("f\xC3\xA9\b");
    Input::BeginFrame();
    Input::InjectText("later");  // after the frame's first look

    EXPECT_EQ(Input::inputString(), "caf\xC3\xA9\b");
    Input::EndFrame();
    // The late text was kept for this frame and replaces the old text instead of being appended to
    // it.
    EXPECT_EQ(Input::inputString(), "later");
    Input::EndFrame();
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, TheWheelAddsUpOverAFrame) {
    // Scroll events are summed per axis, 0 + 0.5 and 1 + 2, whereas for positions the last one
    // wins.
    Input::InjectMouseScroll({0.0f, 1.0f});
    Input::InjectMouseScroll({0.5f, 2.0f});

    EXPECT_TRUE(Engine::ExactlyEqual(Input::mouseScrollDelta(), Vector2(0.5f, 3.0f)));
    Input::EndFrame();
    EXPECT_TRUE(Engine::ExactlyEqual(Input::mouseScrollDelta(), Vector2(0.0f, 0.0f)));
}

TEST_F(InputTest, AMouseIsPresentOnceItReportsNotWhenTouchesPlayIt) {
    Input::InjectTouch(1, TouchPhase::Began, {5.0f, 5.0f});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    // Button 0 is held only because a touch plays it, which is no sign of a real mouse; a reported
    // mouse position is.
    EXPECT_FALSE(Input::mousePresent());
    Input::EndFrame();

    Input::InjectMousePosition({1.0f, 2.0f, 0.0f});
    Input::EndFrame();
    EXPECT_TRUE(Input::mousePresent());
    Input::Reset();
    EXPECT_FALSE(Input::mousePresent());
}

TEST_F(InputTest, ResetInputAxesHidesTheFramesTextAndWheel) {
    Input::InjectText("x");
    Input::InjectMouseScroll({0.0f, 1.0f});
    // Nothing has looked at the frame yet, so the reset has to cover events that are still queued,
    // or the first query below would bring them in.
    Input::ResetInputAxes();

    EXPECT_EQ(Input::inputString(), "");
    EXPECT_TRUE(Engine::ExactlyEqual(Input::mouseScrollDelta(), Vector2(0.0f, 0.0f)));
}
