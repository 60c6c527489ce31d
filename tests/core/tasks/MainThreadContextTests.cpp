/*
 * Tests the queue that brings work back to the main thread. Posted work and timers wait until
 * Pump() is called there; due timers go first, then the posted work in the order it arrived.
 * Whatever is added while a pump is handling its kind of entry waits for the next one. Errors
 * thrown by work go to the unhandled exception handler, which the fixture records, so one failure
 * does not stop the rest.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "core/tasks/MainThreadContext.h"
#include "tests/core/tasks/MainThreadFixture.h"

using Core::MainThreadContext;
using Core::SynchronizationContext;

class MainThreadContextTest : public MainThreadFixture {
protected:
    // The reset test reads through this reference after Reset(), so Reset() has to clear the same
    // object and not replace it.
    MainThreadContext& context = MainThreadContext::Instance();
};

TEST_F(MainThreadContextTest, InstallMakesThisThreadTheMainThreadAndWorkersHaveNoContext) {
    EXPECT_TRUE(MainThreadContext::IsMainThread());
    EXPECT_EQ(SynchronizationContext::Current(), &context);

    // Both values start out wrong on purpose, so the checks pass only if the worker really
    // overwrote them.
    bool workerIsMain = true;
    SynchronizationContext* workerContext = &context;
    std::thread worker([&] {
        workerIsMain = MainThreadContext::IsMainThread();
        workerContext = SynchronizationContext::Current();
    });
    worker.join();
    EXPECT_FALSE(workerIsMain);
    EXPECT_EQ(workerContext, nullptr);
}

TEST_F(MainThreadContextTest, WorkPostedFromAnyThreadRunsOnTheMainThreadAtPumpInOrder) {
    std::vector<std::string> log;
    context.Post([&] { log.push_back(MainThreadContext::IsMainThread() ? "main 1" : "other 1"); });
    std::thread worker(
        [&] { context.Post([&] { log.push_back(MainThreadContext::IsMainThread() ? "main 2" : "other 2"); }); });
    // Joining before the pump guarantees that the second entry is queued, and queued behind the
    // first.
    worker.join();

    EXPECT_TRUE(log.empty());
    Pump();
    EXPECT_EQ(log, (std::vector<std::string>{"main 1", "main 2"}));
}

TEST_F(MainThreadContextTest, WorkPostedDuringAPumpRunsAtTheNextPump) {
    std::vector<int> log;
    context.Post([&] {
        log.push_back(1);
        // Were this run in the same pump, work that keeps posting itself would stop Pump() from
        // ever returning.
        context.Post([&] { log.push_back(2); });
    });
    Pump();
    EXPECT_EQ(log, (std::vector<int>{1}));
    Pump();
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
}

TEST_F(MainThreadContextTest, TimersFireBeforePostedWorkAndInDueOrder) {
    std::vector<std::string> log;
    // Posted before any timer was set, yet it runs last.
    context.Post([&] { log.push_back("posted"); });
    context.ScheduleTimer(20, [&] { log.push_back("timer 20"); });
    context.ScheduleTimer(10, [&] { log.push_back("timer 10"); });
    // Timers with the same due time keep the order in which they were scheduled.
    context.ScheduleTimer(10, [&] { log.push_back("timer 10 again"); });
    context.ScheduleTimer(30, [&] { log.push_back("timer 30"); });
    Advance(20);
    Pump();
    EXPECT_EQ(log, (std::vector<std::string>{"timer 10", "timer 10 again", "timer 20", "posted"}));
    // The clock stands at 20, so the timer due at 30 is left over.
    EXPECT_EQ(context.PendingTimerCount(), 1u);
}

TEST_F(MainThreadContextTest, TimerAddedWhileTimersFireWaitsForTheNextPump) {
    std::vector<int> log;
    context.ScheduleTimer(0, [&] {
        log.push_back(1);
        // This timer is due as soon as it is set, but the running pump must not pick it up.
        context.ScheduleTimer(0, [&] { log.push_back(2); });
    });
    Pump();
    EXPECT_EQ(log, (std::vector<int>{1}));
    Pump();
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
}

TEST_F(MainThreadContextTest, CancelledTimerNeverFires) {
    bool fired = false;
    uint64_t id = context.ScheduleTimer(5, [&] { fired = true; });
    EXPECT_TRUE(context.CancelTimer(id));
    // The id is spent after the first cancellation, so the second finds no timer.
    EXPECT_FALSE(context.CancelTimer(id));
    Advance(5);
    Pump();
    EXPECT_FALSE(fired);
}

TEST_F(MainThreadContextTest, AnExceptionIsReportedAndTheRestStillRuns) {
    std::vector<int> log;
    // The exception does not reach the caller of Pump(); it is reported and the next entry still
    // runs.
    context.Post([] { throw Core::InvalidOperationException("Spilled."); });
    context.Post([&] { log.push_back(2); });
    Pump();
    EXPECT_EQ(log, (std::vector<int>{2}));
    EXPECT_EQ(Reported(), (std::vector<std::string>{"System.InvalidOperationException: Spilled."}));
}

TEST_F(MainThreadContextTest, PumpOffTheMainThreadOrInsideAPumpThrows) {
    std::string workerError;
    std::thread worker([&] {
        try {
            // The error is caught on the worker, because an exception leaving a thread function
            // would end the process.
            MainThreadContext::Instance().Pump();
        } catch (const Core::InvalidOperationException& error) {
            workerError = error.Message();
        }
    });
    worker.join();
    EXPECT_EQ(workerError, "Pump() must be called on the main thread.");

    // The inner call throws inside posted work, so the error arrives through the handler like that
    // of other work, and the outer pump carries on.
    context.Post([&] { context.Pump(); });
    Pump();
    EXPECT_EQ(Reported(), (std::vector<std::string>{"System.InvalidOperationException: Pump() is already running."}));
}

TEST_F(MainThreadContextTest, ResetDropsWorkAndTimersAndForgetsTheMainThread) {
    bool ran = false;
    context.Post([&] { ran = true; });
    context.ScheduleTimer(0, [&] { ran = true; });
    MainThreadContext::Reset();

    EXPECT_FALSE(MainThreadContext::IsMainThread());
    EXPECT_EQ(SynchronizationContext::Current(), nullptr);
    EXPECT_EQ(context.PendingWorkCount(), 0u);
    EXPECT_EQ(context.PendingTimerCount(), 0u);
    // Pump() needs a main thread again; running it shows that the dropped entries do not return.
    MainThreadContext::Install();
    Pump();
    EXPECT_FALSE(ran);
}

TEST_F(MainThreadContextTest, RejectsEmptyWork) {
    // Empty work is refused when posted, where the caller is still known, and not later in the
    // pump.
    EXPECT_THROW(context.Post(nullptr), Core::ArgumentNullException);
    // A timer has no endless form: -1 is an error here, although Delay and CancelAfter accept it.
    EXPECT_THROW(context.ScheduleTimer(-1, [] {}), Core::ArgumentOutOfRangeException);
}
