/*
 * Tests a task that ends after a given time, driven by a manual clock. Reaching the due time is
 * not enough: the task completes in the next Pump(), and coroutines awaiting it resume during that
 * same call. Cancelling its token is the shortcut, ending the task inside Cancel() and taking its
 * timer out of the queue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tasks/CancellationToken.h"
#include "core/tasks/Delay.h"
#include "tests/core/tasks/MainThreadFixture.h"

using Core::CancellationTokenSource;
using Core::MainThreadContext;
using Core::Task;
using Core::TaskStatus;

// Shares its name with the function under test, so calls have to be written as Core::Delay.
class Delay : public MainThreadFixture {};

namespace {

// The name is taken by value because the coroutine goes on after the caller's argument is gone;
// the log must outlive the task.
Task<void> WaitThenLog(int milliseconds, std::vector<std::string>* log, std::string name) {
    co_await Core::Delay(milliseconds);
    log->push_back(name);
}

}  // namespace

TEST_F(Delay, CompletesOnlyOnceTheClockPassedTheDueTimeAndAPumpRan) {
    Task<void> delay = Core::Delay(100);
    Advance(99);
    Pump();
    EXPECT_FALSE(delay.IsCompleted());
    Advance(1);
    EXPECT_FALSE(delay.IsCompleted());
    Pump();
    EXPECT_TRUE(delay.IsCompletedSuccessfully());
}

TEST_F(Delay, ZeroCompletesAtTheNextPumpNotAtOnce) {
    // A zero delay still goes through the timer queue, so an await on it really suspends until a
    // Pump.
    Task<void> delay = Core::Delay(0);
    EXPECT_FALSE(delay.IsCompleted());
    Pump();
    EXPECT_TRUE(delay.IsCompletedSuccessfully());
}

TEST_F(Delay, CancellingTheTokenEndsItAtOnceInsideCancel) {
    CancellationTokenSource source;
    Task<void> delay = Core::Delay(1000, source.Token());
    source.Cancel();  // no Pump follows
    EXPECT_EQ(delay.Status(), TaskStatus::Canceled);
    EXPECT_EQ(MainThreadContext::Instance().PendingTimerCount(), 0u);
    EXPECT_THROW(delay.Result(), Core::OperationCanceledException);
}

TEST_F(Delay, CancellationReachesAnAwaitingCoroutineWithoutAPump) {
    CancellationTokenSource source;
    std::vector<std::string> log;
    // The lambda takes parameters instead of captures, since parameters are copied into the
    // coroutine frame while captures stay in the lambda object.
    auto waiter = [](Core::CancellationToken token, std::vector<std::string>* out) -> Task<void> {
        try {
            co_await Core::Delay(500, token);
            out->push_back("elapsed");
        } catch (const Core::OperationCanceledException&) {
            out->push_back("cancelled");
        }
    };
    Task<void> task = waiter(source.Token(), &log);
    source.Cancel();
    EXPECT_EQ(log, (std::vector<std::string>{"cancelled"}));
    // The coroutine caught the cancellation itself, so its own task counts as successful.
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(Delay, AlreadyCancelledTokenGivesACancelledTask) {
    CancellationTokenSource source;
    source.Cancel();
    EXPECT_TRUE(Core::Delay(10, source.Token()).IsCanceled());
    // No timer is started for a token that is cancelled beforehand.
    EXPECT_EQ(MainThreadContext::Instance().PendingTimerCount(), 0u);
}

TEST_F(Delay, CompletedDelayNoLongerReactsToItsToken) {
    CancellationTokenSource source;
    Task<void> delay = Core::Delay(10, source.Token());
    Advance(10);
    Pump();
    // The task has already ended, so a late cancellation must not change its status.
    source.Cancel();
    EXPECT_TRUE(delay.IsCompletedSuccessfully());
}

TEST_F(Delay, MinusOneWaitsUntilCancelled) {
    CancellationTokenSource source;
    Task<void> delay = Core::Delay(-1, source.Token());
    // However far the clock moves, -1 sets no due time; the token is the way out.
    Advance(1000000);
    Pump();
    EXPECT_FALSE(delay.IsCompleted());
    source.Cancel();
    EXPECT_TRUE(delay.IsCanceled());
}

TEST_F(Delay, RejectsADelayBelowMinusOne) {
    try {
        Core::Delay(-2);
        FAIL() << "expected ArgumentOutOfRangeException";
    } catch (const Core::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "millisecondsDelay");
    }
}

TEST_F(Delay, AwaitingCoroutinesResumeInDueOrderDuringThePump) {
    std::vector<std::string> log;
    // The longer wait starts first, so the result shows order by due time and not by start.
    Task<void> slow = WaitThenLog(200, &log, "slow");
    Task<void> fast = WaitThenLog(100, &log, "fast");
    Advance(150);
    Pump();
    EXPECT_EQ(log, (std::vector<std::string>{"fast"}));
    // The clock now stands at 200, exactly when the slower wait is due.
    Advance(50);
    Pump();
    EXPECT_EQ(log, (std::vector<std::string>{"fast", "slow"}));
}
