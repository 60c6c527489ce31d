// One task's clock: what a tick does to Elapsed, and the remaining time it reports.
#include <gtest/gtest.h>

#include <vector>

#include "framework/scheduling/SchedulerTask.h"

using Modules::General::SchedulerTask;

namespace {
// Only its address matters: it serves as a non-null target, and its value is not read.
const int kOwner = 0;
}

TEST(SchedulerTask, NewTasksStartUnpausedAtZero) {
    // The fourth argument selects unscaled time, and the fifth, false when left out, marks a task
    // that removes itself after firing.
    SchedulerTask repeating(
        &kOwner, [] {}, 0.5f, true);
    EXPECT_FALSE(repeating.AutoRemove());
    EXPECT_FALSE(repeating.Paused());
    EXPECT_TRUE(repeating.IsNeedUnscaledDeltaTime());
    EXPECT_EQ(repeating.Elapsed(), 0.0f);
    EXPECT_EQ(repeating.Target(), &kOwner);
    SchedulerTask oneShot(
        &kOwner, [] {}, 0.5f, false, true);
    EXPECT_TRUE(oneShot.AutoRemove());
    EXPECT_FALSE(oneShot.IsNeedUnscaledDeltaTime());
}

TEST(SchedulerTask, RemainingTimeIsClampedToZeroAndTheIntervalMinimumFirst) {
    struct Case {
        float interval;
        float elapsed;
        float remaining;
    };
    // The result is interval minus elapsed, not below zero: 1.0 - 0.25 gives 0.75, while 0.25 -
    // 0.75 gives 0. A negative interval reports 0 as well. The values are exact in binary, so
    // plain equality is enough.
    const std::vector<Case> cases = {
        {1.0f, 0.25f, 0.75f}, {1.0f, 0.0f, 1.0f},  {0.0f, 0.0f, 0.0f},
        {0.25f, 0.75f, 0.0f}, {-1.0f, 0.0f, 0.0f}, {-1.0f, 3.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.interval << " / " << c.elapsed);
        SchedulerTask task(
            &kOwner, [] {}, c.interval, false);
        task.SetElapsed(c.elapsed);
        EXPECT_EQ(task.GetRemainingTime(), c.remaining);
    }
}

TEST(SchedulerTask, ATickFiresOnceTheIntervalIsReachedAndKeepsTheRemainder) {
    int fired = 0;
    SchedulerTask task(
        &kOwner, [&] { ++fired; }, 0.25f, false);
    task.CustomUpdate(0.1f);
    EXPECT_EQ(fired, 0);
    EXPECT_FLOAT_EQ(task.Elapsed(), 0.1f);
    // 0.1 + 0.2 reaches 0.25, so the task fires and keeps about 0.05. The next tick brings that to
    // 1.05, fires once and leaves 0.8, enough for further firings in later ticks.
    task.CustomUpdate(0.2f);
    EXPECT_EQ(fired, 1);
    EXPECT_FLOAT_EQ(task.Elapsed(), 0.1f + 0.2f - 0.25f);
    task.CustomUpdate(1.0f);  // a long frame fires once; the rest carries over
    EXPECT_EQ(fired, 2);
    EXPECT_FLOAT_EQ(task.Elapsed(), 0.1f + 0.2f - 0.25f + 1.0f - 0.25f);
}

TEST(SchedulerTask, WithoutTargetOrCallbackOrWhilePausedATickDoesNothing) {
    int fired = 0;
    SchedulerTask noTarget(
        nullptr, [&] { ++fired; }, 0.0f, false);
    SchedulerTask noCallback(&kOwner, SchedulerTask::Callback(), 0.0f, false);
    SchedulerTask paused(
        &kOwner, [&] { ++fired; }, 0.25f, false);
    // Starts just short of the interval. The paused tick of 1.0 must not be added, and after the
    // pause 0.05 more completes 0.25.
    paused.SetElapsed(0.2f);
    paused.SetPaused(true);
    for (SchedulerTask* task : {&noTarget, &noCallback, &paused}) task->CustomUpdate(1.0f);
    EXPECT_EQ(fired, 0);
    // With an interval of zero these two would be due at once, yet their clocks do not move
    // either.
    EXPECT_EQ(noTarget.Elapsed(), 0.0f);
    EXPECT_EQ(noCallback.Elapsed(), 0.0f);
    EXPECT_FLOAT_EQ(paused.Elapsed(), 0.2f);
    paused.SetPaused(false);
    paused.CustomUpdate(0.05f);
    EXPECT_EQ(fired, 1);
}
