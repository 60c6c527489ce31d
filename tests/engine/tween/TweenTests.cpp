// Getter/setter tweens: start and playing rules, eases, loops, callbacks, control, retargeting and dead targets.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/loop/Debug.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace {

using namespace Engine;
using TweenTest::TweenFixture;

// Drives tweens frame by frame by hand and compares the written values, the handle's queries and
// the recorded callbacks with numbers worked out beforehand. The tweens write into locals of the
// test body through captured references, so nothing may step the manager once such a local has
// gone. Step hands the same seconds to the game clock and the real clock; tests that need them
// apart call TweenManager::Update themselves. Frame lengths are binary fractions such as 0.25 or
// 1.125, which add up without rounding.
class TweenBehaviour : public TweenFixture {};

TEST_F(TweenBehaviour, StartsOnTheFirstUpdateAfterCreationAndReadsItsStartThen) {
    float value = 0.0f;
    Linear(value, 10.0f, 1.0f);
    EXPECT_EQ(value, 0.0f);
    value = 2.0f;  // changed before the first update: the tween starts from here
    Step(0.25f);
    // The start read is 2, so a quarter of the way is 2 + (10 - 2) x 0.25 = 4; a start taken at
    // creation would have given 2.5.
    EXPECT_FLOAT_EQ(value, 4.0f);
    Step(0.75f);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenBehaviour, WithoutAnEaseUsesOutQuad) {
    float value = 0.0f;
    Tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    Step(0.5f);
    // OutQuad is 1 - (1 - t)^2, so half the time gives 1 - 0.25 = 0.75, where a linear tween would
    // stand at 0.5.
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenBehaviour, AuthoredCurveShapesTheProgressAsAuthored) {
    float value = 0.0f;
    // A curve that ends at 2: the tween follows it past its end value rather than being forced onto it.
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    Tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f).SetEase(curve);
    Step(0.25f);
    // At 0.25 s the curve reads 0.5, hence 10 x 0.5 = 5; at 1 s it reads 2, hence 20.
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    Step(0.75f);
    EXPECT_NEAR(value, 20.0f, 1e-4f);
}

TEST_F(TweenBehaviour, TweensVectorsAndColours) {
    Vector3 position;
    Color colour = Color::black;
    Tween::To<Vector3>([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3(2, 4, 6), 1.0f)
        .SetEase(Ease::Linear);
    Tween::To<Color>([&] { return colour; }, [&](Color c) { colour = c; }, Color::white, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    // Half of each component is exact in binary, so no tolerance is needed. Black and white both
    // have alpha 1, which therefore stays at 1.
    EXPECT_TRUE(ExactlyEqual(position, Vector3(1, 2, 3)));
    EXPECT_TRUE(ExactlyEqual(colour, Color(0.5f, 0.5f, 0.5f, 1.0f)));
}

TEST_F(TweenBehaviour, PausedBeforeItsFirstUpdateNeverAdvancesUntilPlayed) {
    float value = 0.0f;
    auto tween = Linear(value, 1.0f, 1.0f).OnPlay(Record("play"));
    tween.Pause();
    // Two seconds in all, twice the tween's length: a pause that still let time through would have
    // finished it.
    Step(0.5f, 4);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(events.empty());
    tween.Play();
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(events, std::vector<std::string>{"play"});
}

TEST_F(TweenBehaviour, DelayHoldsTheStartUntilItHasPassed) {
    float value = 0.0f;
    auto tween = Linear(value, 1.0f, 1.0f).SetDelay(0.5f).OnStart(Record("start"));
    Step(0.25f);
    value = 0.5f;  // still waiting: the start is read when the delay ends
    // The first 0.25 s of this frame use up the delay and the other 0.25 s already play, so no
    // time is lost at the border. From the new start 0.5 the value reaches 0.625, and Elapsed
    // leaves the delay out.
    Step(0.5f);
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    EXPECT_FLOAT_EQ(value, 0.5f + 0.5f * 0.25f);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.25f);
}

TEST_F(TweenBehaviour, RestartLoopsPlayFromTheStartEachTime) {
    float value = 0.0f;
    int steps = 0;
    int completions = 0;
    auto tween = Linear(value, 1.0f, 1.0f)
                     .SetLoops(3)
                     .OnStepComplete([&] { ++steps; })
                     .OnComplete([&] { ++completions; })
                     .SetAutoKill(false);
    Step(0.5f, 5);  // 2.5 s
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(tween.CompletedLoops(), 2);
    // True counts the finished loops too, 2 + 0.5 s of 3 s, while false looks at the current loop
    // alone, 0.5 s of 1 s.
    EXPECT_FLOAT_EQ(tween.Elapsed(true), 2.5f);
    EXPECT_FLOAT_EQ(tween.Elapsed(false), 0.5f);
    EXPECT_FLOAT_EQ(tween.ElapsedPercentage(true), 2.5f / 3.0f);
    EXPECT_FLOAT_EQ(tween.ElapsedPercentage(false), 0.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FLOAT_EQ(tween.ElapsedPercentage(), 1.0f);
}

TEST_F(TweenBehaviour, YoyoLoopsPlayBackAndForth) {
    struct Case {
        float time;
        float expected;
    };
    // The second loop runs backwards: 1.25 s is 0.25 s into it, so 1 - 0.25 = 0.75. A time right
    // on a border shows the end of the loop just finished, 1 at 1 s and 0 at 2 s.
    const Case cases[] = {{0.5f, 0.5f}, {1.0f, 1.0f}, {1.25f, 0.75f}, {2.0f, 0.0f}, {2.5f, 0.5f}, {3.0f, 1.0f}};
    float value = 0.0f;
    auto tween = Linear(value, 1.0f, 1.0f).SetLoops(3, LoopType::Yoyo);
    float now = 0.0f;
    for (const Case& c : cases) {
        Step(c.time - now);
        now = c.time;
        EXPECT_FLOAT_EQ(value, c.expected) << "at " << c.time;
    }
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenBehaviour, EndsAreWrittenExactlyEvenWhereTheBlendWouldRoundAway) {
    // start + (end - start) x 1 gives 0.234566152 here, a rounding step short of the end.
    const float start = 0.763883412f, end = 0.234566167f;
    const Ease eases[] = {Ease::Linear, Ease::OutQuad, Ease::OutBack, Ease::InOutElastic};
    for (Ease ease : eases) {
        // The tween refers to this loop-local variable. It lasts 2 x 1 s, so the two steps below
        // finish it before the variable ends; a longer tween would write to a dead float in the
        // next round.
        float value = start;
        Tween::To<float>([&] { return value; }, [&](float v) { value = v; }, end, 1.0f)
            .SetEase(ease)
            .SetLoops(2, LoopType::Yoyo);
        Step(1.0f);
        // EXPECT_FLOAT_EQ tolerates 4 units in the last place and would let a miss by one rounding
        // step pass, so the comparison is exact.
        EXPECT_EQ(value, end) << static_cast<int>(ease);
        Step(1.0f);
        EXPECT_EQ(value, start) << static_cast<int>(ease);  // a yoyo comes back exactly
    }
}

TEST_F(TweenBehaviour, ALargeFrameCrossesSeveralLoopsWithEachStepReported) {
    float value = 0.0f;
    int steps = 0;
    Linear(value, 1.0f, 0.25f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    Step(1.125f);
    // 1.125 / 0.25 = 4.5 loops: four borders are crossed in one frame, and the fifth loop, a
    // forward one, stands at its middle.
    EXPECT_EQ(steps, 4);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenBehaviour, CompletingAnEndlessTweenEndsItsCurrentLoop) {
    float value = 0.0f;
    bool completed = false;
    auto tween = Linear(value, 1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    Step(1.5f);  // going back
    // An endless tween has no final loop to jump to, so the loop under way decides the result: a
    // returning yoyo ends at 0, not at 1.
    tween.Complete();
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenBehaviour, OwnTimeScaleMultipliesItsSecondsAndMayChangeWhilePlaying) {
    float fast = 0.0f;
    float slowed = 0.0f;
    Linear(fast, 1.0f, 1.0f).SetTimeScale(2.0f);
    auto changing = Linear(slowed, 1.0f, 1.0f);
    // The closure holds its own copy of the handle, which addresses the same tween. OnUpdate runs
    // after the frame's value is written, so the first frame still counts 0.25 s in full and the
    // second 0.25 x 0.5 = 0.125 s.
    changing.OnUpdate([changing]() mutable { changing.SetTimeScale(0.5f); });
    Step(0.25f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(fast, 1.0f);
    EXPECT_FLOAT_EQ(slowed, 0.25f + 0.125f);
}

TEST_F(TweenBehaviour, IgnoringTheTimeScaleKeepsMovingWhenGameTimeStands) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    Linear(scaled, 1.0f, 1.0f);
    Linear(unscaled, 1.0f, 1.0f).SetIgnoreTimeScale();
    TweenManager::Update(0.0f, 0.5f);  // time scale 0: no game time passes
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenBehaviour, KillWithoutCompletionStopsWhereItStands) {
    float value = 0.0f;
    auto tween = Linear(value, 1.0f, 1.0f).OnComplete(Record("complete")).OnKill(Record("kill"));
    Step(0.5f);
    tween.Kill();
    EXPECT_EQ(events, std::vector<std::string>{"kill"});
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // The handle stays safe to use.
    tween.Play();
    tween.Complete();
    tween.SetEase(Ease::OutBack).OnComplete(Record("late"));
    EXPECT_EQ(events, std::vector<std::string>{"kill"});
}

TEST_F(TweenBehaviour, KillWithCompletionRunsTheCompletionAtOnce) {
    float value = 0.0f;
    auto tween = Linear(value, 1.0f, 1.0f).OnComplete(Record("complete")).OnKill(Record("kill"));
    tween.Kill(true);  // never updated: it still reads its start and lands on its end
    // Completion is reported before the kill, both inside the Kill call and with no frame stepped.
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenBehaviour, CompleteWithoutCallbacksOnlyJumpsToTheEnd) {
    float value = 0.0f;
    auto tween = Linear(value, 1.0f, 1.0f).OnStart(Record("start")).OnUpdate(Record("update"));
    tween.OnComplete(Record("complete"));
    // False silences start, update and completion alike; the end value is still written, and
    // auto-kill still ends the tween.
    tween.Complete(false);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenBehaviour, ACompletionCanBeChainedInFrontOfTheOneAlreadySet) {
    float value = 0.0f;
    auto tween = Linear(value, 1.0f, 0.5f).OnComplete(Record("own"));
    // Read before the next OnComplete, which replaces the stored callback; read afterwards, it
    // would be the new closure itself.
    auto own = tween.CompleteCallback();
    tween.OnComplete([this, own] {
        events.push_back("first");
        own();
    });
    Step(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "own"}));
    EXPECT_FALSE(static_cast<bool>(Tweener<float>().CompleteCallback()));
}

TEST_F(TweenBehaviour, SettingACallbackAgainReplacesIt) {
    float value = 0.0f;
    Linear(value, 1.0f, 0.5f).OnComplete(Record("first")).OnComplete(Record("second"));
    Step(0.5f);
    EXPECT_EQ(events, std::vector<std::string>{"second"});
}

TEST_F(TweenBehaviour, WithoutAutoKillItStaysCompleteAndCanRestart) {
    float value = 0.0f;
    auto tween = Linear(value, 1.0f, 0.5f).SetAutoKill(false).OnStart(Record("start"));
    Step(0.5f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Restart();
    // Restart writes the start value itself; no frame has passed since.
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "start"}));
}

TEST_F(TweenBehaviour, RelativeEndAndExplicitStart) {
    float relative = 3.0f;
    float explicitStart = 100.0f;
    Linear(relative, 2.0f, 1.0f).SetRelative();
    Linear(explicitStart, 1.0f, 1.0f).From(0.0f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(relative, 5.0f);
    Step(0.0f);
    EXPECT_FLOAT_EQ(explicitStart, 1.0f);
}

TEST_F(TweenBehaviour, ChangeEndValueRetargetsARunningTween) {
    struct Case {
        bool snapStart;
        float duration;
        float afterHalfSecond;
    };
    // At 0.5 s a 0 -> 1 tween stands at 0.5; it is then sent to 10.
    const Case cases[] = {
        {true, 1.0f, 0.5f + (10.0f - 0.5f) * 0.5f},   // goes on from where it stands
        {false, 1.0f, 5.0f},                          // plays again from its original start
        {true, 0.5f, 10.0f},                          // a new, shorter length
        {true, -1.0f, 0.5f + (10.0f - 0.5f) * 0.5f},  // keeps its length
    };
    for (const Case& c : cases) {
        // Three of the four cases end with the tween still running and referring to a float that
        // then goes out of scope. The reset drops that tween before the next Step could write
        // there.
        TweenManager::Reset();
        float value = 0.0f;
        auto tween = Linear(value, 1.0f, 1.0f);
        Step(0.5f);
        // The change restarts the tween's clock: with 1 s, the next 0.5 s is half the new way, 0.5
        // + 9.5 x 0.5 = 5.25. Going on from the old 0.5 s would land on 10 instead.
        tween.ChangeEndValue(10.0f, c.duration, c.snapStart);
        EXPECT_FLOAT_EQ(tween.EndValue(), 10.0f);
        EXPECT_FLOAT_EQ(tween.StartValue(), c.snapStart ? 0.5f : 0.0f);
        Step(0.5f);
        EXPECT_FLOAT_EQ(value, c.afterHalfSecond) << c.snapStart << " " << c.duration;
    }
}

TEST_F(TweenBehaviour, ChangeEndValueOfAFinishedTweenDoesNothing) {
    float value = 0.0f;
    auto tween = Linear(value, 1.0f, 0.5f);
    Step(0.5f);
    tween.ChangeEndValue(10.0f, 1.0f, true);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenBehaviour, ATweenWhoseTargetDiedIsDroppedWithoutTouchingItOrRunningCallbacks) {
    // The target is an address plus a shared liveness flag; clearing the flag stands in for
    // destroying the owner.
    auto life = std::make_shared<Detail::Liveness>();
    int owner = 0;
    float value = 0.0f;
    int writes = 0;
    auto tween = Tween::To<float>([&] { return value; },
                                  [&](float v) {
                                      value = v;
                                      ++writes;
                                  },
                                  1.0f, 1.0f)
                     .SetTarget(TweenTarget(&owner, life))
                     .OnComplete(Record("complete"))
                     .OnKill(Record("kill"));
    Step(0.25f);
    EXPECT_EQ(writes, 1);
    life->alive = false;
    // The flag is checked before the setter runs, so the count of writes stays at 1. Even OnKill
    // stays silent, unlike after a Kill call.
    Step(0.25f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(events.empty());
    tween.Kill(true);  // the handle stays harmless
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenBehaviour, LinkedToAnObjectItDiesWithIt) {
    auto life = std::make_shared<Detail::Liveness>();
    int owner = 0;
    float value = 0.0f;
    auto tween = Linear(value, 1.0f, 1.0f).SetLink(TweenTarget(&owner, life));
    Step(0.25f);
    life->alive = false;
    Step(0.25f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenBehaviour, DelayedCallRunsOnceAfterItsDelayOnItsClock) {
    int calls = 0;
    int realCalls = 0;
    Tween::DelayedCall(0.5f, [&] { ++calls; });
    Tween::DelayedCall(
        0.5f, [&] { ++realCalls; }, true);
    TweenManager::Update(0.0f, 0.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(realCalls, 1);
    // One second of game time, twice the delay, so a call that repeated would be counted twice.
    Step(0.25f, 4);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(realCalls, 1);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenBehaviour, CallbacksMayCreateAndKillTweensDuringAnUpdate) {
    float a = 0.0f;
    float b = 0.0f;
    float created = 0.0f;
    Tweener<float> later;
    // This tween is created first and updated first, so its completion runs before b's turn. The
    // handle is captured by reference because it is assigned further down.
    Linear(a, 1.0f, 0.5f).OnComplete([&] {
        later.Kill();
        Linear(created, 1.0f, 1.0f);
    });
    later = Linear(b, 1.0f, 1.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);        // killed before its turn in the same update
    EXPECT_EQ(created, 0.0f);  // new tweens wait for the next update
    Step(0.5f);
    EXPECT_FLOAT_EQ(created, 0.5f);
    EXPECT_EQ(b, 0.0f);
}

TEST_F(TweenBehaviour, ACallbackMayReplaceOrKillItsOwnTween) {
    float value = 0.0f;
    Tweener<float> tween = Linear(value, 1.0f, 1.0f);
    tween.OnUpdate([&] {
        // This replaces the callback while it is running, yet the next line still uses the
        // closure's capture, so the running closure has to stay alive until it returns.
        tween.OnUpdate([&] { events.push_back("replaced"); });
        tween.Kill();
    });
    Step(0.25f);
    EXPECT_FALSE(tween.IsActive());
    Step(0.25f);
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenBehaviour, CompleteFromItsOwnUpdateFinishesAtOnceAndOnlyOnce) {
    float value = 0.0f;
    int completions = 0;
    Tweener<float> tween = Linear(value, 1.0f, 1.0f).SetLoops(3);
    // Complete is called from within the tween's own update and skips the remaining loops too. The
    // update around it must notice this and not report a second completion.
    tween.OnUpdate([&] { tween.Complete(); }).OnComplete([&] { ++completions; });
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenBehaviour, RestartFromItsOwnCompletionKeepsItAlive) {
    float value = 0.0f;
    int completions = 0;
    Tweener<float> tween = Linear(value, 1.0f, 0.5f);
    tween.OnComplete([&] {
        // The auto-kill that follows a completion has to see that the tween runs again and leave
        // it. The counter limits this to one restart; the second completion ends the tween.
        if (++completions == 1) tween.Restart();
    });
    Step(0.5f);
    EXPECT_TRUE(tween.IsActive());
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    Step(0.25f);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenBehaviour, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    LogCapture log;
    float a = 0.0f;
    float b = 0.0f;
    Linear(a, 1.0f, 0.5f).OnComplete([] { throw std::runtime_error("tween callback failed"); });
    Linear(b, 1.0f, 0.5f).OnComplete(Record("second"));
    // Both completions fall into this one frame; the exception from the first must not unwind
    // through the update, or the second would be skipped.
    Step(0.5f);
    EXPECT_TRUE(log.HasContaining(LogType::Exception, "tween callback failed"));
    EXPECT_EQ(events, std::vector<std::string>{"second"});
}

TEST_F(TweenBehaviour, QueriesOfAnEmptyHandleAreHarmless) {
    Tweener<float> none;
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(none.IsPlaying());
    EXPECT_EQ(none.Elapsed(), 0.0f);
    EXPECT_EQ(none.Id(), "");
    none.SetId("x").Kill(true);
    none.ChangeEndValue(1.0f);
    EXPECT_TRUE(none == Tweener<float>());
}

}  // namespace
