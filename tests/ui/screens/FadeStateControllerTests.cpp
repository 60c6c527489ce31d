// The full-screen fade: the action while the screen is covered, the picture back after the whole duration, and
// requests that arrive while an earlier fade still runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/UiTestSupport.h"
#include "ui/screens/FadeStateController.h"
#include "ui/screens/StartUpOverlays.h"

namespace {

// Each test shares one clock: Seconds adds to elapsed and steps the engine, and the callbacks from
// Note stamp that time into calls. The expected strings therefore prove when an action ran as well
// as that it ran.
class Fade : public UiTests::UiWorld {
protected:
    Fade() {
        fade = Engine::GameObject::Create("GameManager")->AddComponent<FadeStateController>();
        fade->fadeImage = StartUpOverlays::BuildFadeImage();
    }
    float Alpha() const { return fade->fadeImage->color().a; }
    // The time is rounded to whole hundredths because repeated adding of 0.05f drifts; five frames
    // give "at 25" even if the sum is not exactly 0.25.
    std::function<void()> Note(std::string name) {
        return [this, name] { calls.push_back(name + " at " + std::to_string(std::lround(elapsed * 100))); };
    }
    // Frames of 0.05 s, counting the time for the notes.
    void Seconds(float seconds) {
        // Rounding rather than truncating keeps the frame count right when the float division
        // lands just under a whole number, so 0.35 s gives 7 frames and not 6.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.05f)); ++i) {
            // The clock moves before the step, so an action run inside the fifth frame is noted at
            // 25, the end of that frame, and not at 20.
            elapsed += 0.05f;
            Engine::FrameLoop::Step(0.05f);
        }
    }

    Engine::Ref<FadeStateController> fade;
    std::vector<std::string> calls;
    float elapsed = 0.0f;
};

TEST_F(Fade, TheActionRunsWhenCoveredAndThePictureIsBackAfterTheWholeFade) {
    fade->FadeScreen(Note("action"));
    Seconds(0.2f);
    EXPECT_TRUE(calls.empty());
    EXPECT_GT(Alpha(), 0.7f);
    Seconds(0.05f);
    EXPECT_EQ(calls, std::vector<std::string>{"action at 25"});
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    Seconds(0.2f);
    EXPECT_GT(Alpha(), 0.0f);
    Seconds(0.05f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Fade, ARequestDuringTheFadeOutCompletesItAndStartsFromAClearImage) {
    fade->FadeScreen(Note("first"));
    Seconds(0.35f);
    ASSERT_GT(Alpha(), 0.2f);
    // The second fade starts at 0.35 s with its own 0.25 s of covering, hence "second at 60". The
    // first action had already run at 25 and must not run again.
    fade->FadeScreen(Note("second"));
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    Seconds(0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first at 25", "second at 60"}));
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(Fade, ARequestDuringTheFadeInRunsTheEarlierActionOnceAtOnceAndItsOwnAtItsCovering) {
    fade->FadeScreen(Note("first"));
    Seconds(0.1f);
    // At 0.1 s the first action is still owed, so the new request runs it before returning,
    // without a frame step. The second then covers at 10 + 25 = 35.
    fade->FadeScreen(Note("second"));
    EXPECT_EQ(calls, std::vector<std::string>{"first at 10"});
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    Seconds(0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first at 10", "second at 35"}));
    // One second is twice a whole fade, long enough for a leftover of the first fade to show
    // itself as a third call.
    Seconds(1.0f);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(Fade, NoActionFadesInAndOutAndCallsNothing) {
    fade->FadeScreen({});
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(fade->IsFadingIn());
}

}  // namespace
