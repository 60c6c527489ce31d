// The core timers on stepped time: they move with the steps and not the clock, and never jump at a hand-over.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/tasks/CancellationToken.h"
#include "core/tasks/Delay.h"
#include "core/time/Clock.h"
#include "tests/core/tasks/MainThreadFixture.h"

using Core::MainThreadContext;
using Core::TimerTime;

class SteppedTimers : public MainThreadFixture {
protected:
    // Starts a 100 ms wait of the named kind; the returned test says whether it has ended.
    std::function<bool()> Wait100(const std::string& kind) {
        if (kind == "ScheduleTimer") {
            MainThreadContext::Instance().ScheduleTimer(100, [this] { timerFired = true; });
            return [this] { return timerFired; };
        }
        if (kind == "Delay") {
            // The returned test shares ownership of the task, which would otherwise end with this
            // function.
            auto delay = std::make_shared<Core::Task<void>>(Core::Delay(100));
            return [delay] { return delay->IsCompleted(); };
        }
        // Any other name lands here. Destroying the source would stop its timer, so the returned
        // test has to keep it alive.
        auto source = std::make_shared<Core::CancellationTokenSource>();
        source->CancelAfter(100);
        return [source] { return source->IsCancellationRequested(); };
    }

    bool timerFired = false;
};

TEST_F(SteppedTimers, EveryTimerKindFollowsTheStepsAndIgnoresTheClock) {
    for (const std::string kind : {"ScheduleTimer", "Delay", "CancelAfter"}) {
        SCOPED_TRACE(kind);
        // The kinds share one fixture, so each starts from an empty context; Reset() also ends the
        // stepping of the round before.
        MainThreadContext::Reset();
        MainThreadContext::Install();
        timerFired = false;
        // Stepping starts before the wait, so that its due time is taken in stepped time.
        TimerTime::BeginStepping();
        std::function<bool()> ended = Wait100(kind);
        Advance(60'000);  // a minute of wall time is not game time
        Pump();
        EXPECT_FALSE(ended());
        // Five frames make about 83.3 ms, short of the 100 ms wait; the sixth brings it to 100.
        for (int frame = 1; frame <= 5; ++frame) {
            TimerTime::Step(1.0f / 60.0f);
            Pump();
        }
        EXPECT_FALSE(ended()) << "after 5 frames";
        TimerTime::Step(1.0f / 60.0f);
        Pump();
        EXPECT_TRUE(ended()) << "after 6 frames";
    }
}

TEST_F(SteppedTimers, StepsAddUpWithoutDrift) {
    struct Case {
        int steps;
        float seconds;
        int64_t milliseconds;
    };
    // Fractions must be carried over: cutting each frame to 16 ms would give 96 for six frames and
    // 9,600 for 600. The float 0.02f lies just under 0.02, so three exact steps come to slightly
    // less than 60 ms and plain truncation of the sum would give 59.
    for (Case c : {Case{5, 1.0f / 60.0f, 83}, Case{6, 1.0f / 60.0f, 100}, Case{600, 1.0f / 60.0f, 10'000},
                   Case{3, 0.02f, 60}, Case{4, 0.0f, 0}}) {
        SCOPED_TRACE(std::to_string(c.steps) + " x " + std::to_string(c.seconds));
        TimerTime::Reset();
        // Gives the clock a head start after the reset, so the steps are measured from a start
        // that need not be zero.
        Advance(1'000);
        const int64_t start = TimerTime::Milliseconds();
        for (int step = 0; step < c.steps; ++step) TimerTime::Step(c.seconds);
        EXPECT_EQ(TimerTime::Milliseconds() - start, c.milliseconds);
    }
}

TEST_F(SteppedTimers, HandingOverEitherWayNeverJumps) {
    bool fired = false;
    MainThreadContext::Instance().ScheduleTimer(100, [&] { fired = true; });
    Advance(40);  // clock time: 40 ms gone
    TimerTime::BeginStepping();
    // These five seconds pass while stepping and must count neither now nor after the hand-back.
    Advance(5'000);
    TimerTime::Step(0.05);  // stepped: 90 ms gone
    EXPECT_TRUE(TimerTime::IsStepped());
    // Time goes on from 90 ms at the clock's pace, without catching up on what the clock did
    // meanwhile.
    TimerTime::EndStepping();
    EXPECT_FALSE(TimerTime::IsStepped());
    Advance(9);  // clock again: 99 ms gone
    Pump();
    EXPECT_FALSE(fired);
    Advance(1);
    Pump();
    EXPECT_TRUE(fired);
}

TEST_F(SteppedTimers, ResetFollowsTheClockExactlyAgain) {
    // Puts timer time 2,500 ms ahead of the clock, an offset the reset has to discard.
    TimerTime::Step(2.5);
    MainThreadContext::Reset();
    EXPECT_FALSE(TimerTime::IsStepped());
    EXPECT_EQ(TimerTime::Milliseconds(), clock->SteadyMilliseconds());
}
