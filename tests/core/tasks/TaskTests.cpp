/*
 * Pins down how tasks end: ready-made finished tasks, tasks ended through a TaskCompletionSource,
 * and callbacks chained with ContinueWith. A source is the writing side of its task, which stays
 * Pending until the first Set or TrySet call. That same call runs the callbacks already attached,
 * so most tests assert right after it, with no waiting and no second thread. Each ContinueWith
 * returns a further task that carries the callback's own outcome. Only the last test needs the
 * main-thread fixture, because a callback given a context waits for Pump().
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/tasks/Task.h"
#include "core/tasks/TaskCompletionSource.h"
#include "tests/core/tasks/MainThreadFixture.h"

using Core::Task;
using Core::TaskCompletionSource;
using Core::TaskStatus;

namespace {

// Joins type name and message, such as "System.FormatException: Bad foam.", so that one string
// comparison checks both. Only Core::Exception is caught; another exception type would escape and
// fail the test. An action that returns normally gives "no error", which lets success rows share
// the table with failing ones.
std::string ErrorText(const std::function<void()>& action) {
    try {
        action();
    } catch (const Core::Exception& error) {
        return std::string(error.TypeName()) + ": " + error.Message();
    }
    return "no error";
}

}  // namespace

TEST(Task, FinishedFactoriesReportTheirOutcome) {
    struct Case {
        Task<int> task;
        TaskStatus status;
        bool completed, faulted, canceled;
        std::string resultError;
    };
    // IsCompleted means "ended", not "succeeded", so it is true in all three rows. Status and the
    // faulted and canceled flags are what tell them apart.
    std::vector<Case> cases = {
        {Task<int>::FromResult(5), TaskStatus::RanToCompletion, true, false, false, "no error"},
        {Task<int>::FromException(Core::FormatException("Bad foam.")), TaskStatus::Faulted, true, true, false,
         "System.FormatException: Bad foam."},
        {Task<int>::FromCanceled(), TaskStatus::Canceled, true, false, true,
         "System.Threading.Tasks.TaskCanceledException: A task was canceled."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.task.Status(), c.status);
        EXPECT_EQ(c.task.IsCompleted(), c.completed);
        EXPECT_EQ(c.task.IsFaulted(), c.faulted);
        EXPECT_EQ(c.task.IsCanceled(), c.canceled);
        // Only a faulted task holds an exception object. For the canceled row Exception() is null
        // although Result() throws.
        EXPECT_EQ(c.task.Exception() != nullptr, c.faulted);
        EXPECT_EQ(ErrorText([&] { c.task.Result(); }), c.resultError);
    }
    EXPECT_EQ(Task<int>::FromResult(5).Result(), 5);
    EXPECT_TRUE(Core::CompletedTask().IsCompletedSuccessfully());
    EXPECT_EQ(Core::FromResult(std::string("latte")).Result(), "latte");
}

TEST(Task, CancelledResultIsAnOperationCanceledException) {
    // EXPECT_THROW also accepts derived types, so code that catches OperationCanceledException
    // handles a canceled task too.
    EXPECT_THROW(Task<void>::FromCanceled().Result(), Core::OperationCanceledException);
}

TEST(Task, NullTaskTestsFalseAndThrowsWhenUsed) {
    // A default-constructed Task refers to no operation at all. That differs from a pending one:
    // it tests false, and even reading its status throws.
    Task<int> none;
    EXPECT_FALSE(none);
    EXPECT_THROW(none.Status(), Core::NullReferenceException);
    EXPECT_THROW(none.Result(), Core::NullReferenceException);
    // A null exception pointer is refused when the task is made, so no faulted task without an
    // exception can come from here.
    EXPECT_THROW(Task<int>::FromException(std::exception_ptr{}), Core::ArgumentNullException);
}

TEST(TaskCompletionSource, OutcomeIsPendingUntilSet) {
    TaskCompletionSource<std::string> source;
    Task<std::string> task = source.Task();
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
    EXPECT_FALSE(task.IsCompleted());
    // A timeout of zero only polls. Nothing else could set the result on this thread, so a wait
    // without a limit would hang here.
    EXPECT_FALSE(task.Wait(0));

    source.SetResult("flat white");
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), "flat white");
    // Equality compares the operation behind the handles, not the values: both handles came from
    // the same source.
    EXPECT_TRUE(task == source.Task());
}

TEST(TaskCompletionSource, FirstOutcomeWinsAndLaterTrySetsReturnFalse) {
    struct Case {
        std::function<bool(TaskCompletionSource<int>&)> first;
        TaskStatus expected;
    };
    // Each row ends the source in a different way. All three later attempts must then be refused,
    // whether or not they match the first outcome.
    std::vector<Case> cases = {
        {[](auto& s) { return s.TrySetResult(1); }, TaskStatus::RanToCompletion},
        {[](auto& s) { return s.TrySetException(Core::InvalidOperationException("x")); }, TaskStatus::Faulted},
        {[](auto& s) { return s.TrySetCanceled(); }, TaskStatus::Canceled},
    };
    for (const Case& c : cases) {
        // A source can end only once, so each row needs a fresh one.
        TaskCompletionSource<int> source;
        EXPECT_TRUE(c.first(source));
        EXPECT_FALSE(source.TrySetResult(2));
        EXPECT_FALSE(source.TrySetException(Core::FormatException("late")));
        EXPECT_FALSE(source.TrySetCanceled());
        EXPECT_EQ(source.Task().Status(), c.expected);
        // Result() throws for the faulted and canceled rows, so the value is read only after
        // success. It must still be 1, not the 2 of the refused call.
        if (c.expected == TaskStatus::RanToCompletion) {
            EXPECT_EQ(source.Task().Result(), 1);
        }
    }
}

// The Set calls throw where the TrySet calls return false. The message is the same whichever
// second outcome was attempted.
TEST(TaskCompletionSource, SetAfterCompletionThrowsInvalidOperation) {
    const std::string message =
        "System.InvalidOperationException: An attempt was made to transition a task to a final state when it had "
        "already completed.";
    TaskCompletionSource<void> source;
    source.SetResult();
    EXPECT_EQ(ErrorText([&] { source.SetResult(); }), message);
    EXPECT_EQ(ErrorText([&] { source.SetCanceled(); }), message);
    EXPECT_EQ(ErrorText([&] { source.SetException(Core::FormatException("late")); }), message);
    // The three refused calls leave the first outcome as it was.
    EXPECT_TRUE(source.Task().IsCompletedSuccessfully());
}

// A single fault leaves Result() with its own type, not wrapped in an AggregateException as
// WhenAll does. Exception() gives the same error without throwing it.
TEST(TaskCompletionSource, FaultIsRethrownAsItself) {
    TaskCompletionSource<int> source;
    source.SetException(Core::KeyNotFoundException("No such cup."));
    EXPECT_EQ(ErrorText([&] { source.Task().Result(); }),
              "System.Collections.Generic.KeyNotFoundException: No such cup.");
    EXPECT_EQ(Core::DescribeException(source.Task().Exception()),
              "System.Collections.Generic.KeyNotFoundException: No such cup.");
}

TEST(TaskContinueWith, RunsOnEveryOutcomeWhenTheTaskEnds) {
    using Complete = std::function<void(TaskCompletionSource<int>&)>;
    std::vector<std::pair<Complete, TaskStatus>> cases = {
        {[](auto& s) { s.SetResult(3); }, TaskStatus::RanToCompletion},
        {[](auto& s) { s.SetException(Core::FormatException("x")); }, TaskStatus::Faulted},
        {[](auto& s) { s.SetCanceled(); }, TaskStatus::Canceled},
    };
    for (const auto& [complete, status] : cases) {
        TaskCompletionSource<int> source;
        std::vector<TaskStatus> seen;
        // The callback reads Status() and not Result(), because Result() would throw for two of
        // the three rows.
        source.Task().ContinueWith([&](Task<int> antecedent) { seen.push_back(antecedent.Status()); });
        EXPECT_TRUE(seen.empty());
        // Ending the source runs the callback before this call returns, so seen can be compared on
        // the next line.
        complete(source);
        EXPECT_EQ(seen, (std::vector<TaskStatus>{status}));
    }
}

TEST(TaskContinueWith, RunsAtOnceWhenTheTaskAlreadyEnded) {
    bool ran = false;
    // With no context given, the callback of an ended task runs inside ContinueWith itself. It may
    // also take no parameter when it has no use for the task.
    Task<void>::FromCanceled().ContinueWith([&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST(TaskContinueWith, ContinuationsRunInTheOrderTheyWereAdded) {
    TaskCompletionSource<void> source;
    std::vector<int> order;
    // The index is captured by value because the callbacks run only at SetResult(), when the loop
    // variable is gone.
    for (int i = 1; i <= 3; ++i) source.Task().ContinueWith([&order, i] { order.push_back(i); });
    source.SetResult();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(TaskContinueWith, ReturnedTaskCarriesTheCallbacksOutcome) {
    TaskCompletionSource<int> source;
    Task<std::string> text = source.Task().ContinueWith([](Task<int> t) { return std::to_string(t.Result() * 2); });
    Task<void> failed = source.Task().ContinueWith([]() -> void { throw Core::NotSupportedException("No oat milk."); });
    // A callback that throws OperationCanceledException gives a canceled task, while other
    // exceptions such as the one above give a faulted task.
    Task<void> canceled = source.Task().ContinueWith([]() -> void { throw Core::OperationCanceledException(); });
    // All three callbacks run here. What they throw ends up in their own returned tasks, so it
    // neither leaves SetResult() nor stops the next callback. The first computes 21 * 2 and gives
    // "42".
    source.SetResult(21);

    EXPECT_EQ(text.Result(), "42");
    EXPECT_EQ(ErrorText([&] { failed.Result(); }), "System.NotSupportedException: No oat milk.");
    EXPECT_TRUE(canceled.IsCanceled());
}

class TaskContinueWithOnContext : public MainThreadFixture {};

TEST_F(TaskContinueWithOnContext, PostedContinuationRunsAtTheNextPump) {
    Core::SynchronizationContext* main = Core::SynchronizationContext::Current();
    // ASSERT ends the test at once, since the rest means nothing without a context to post to.
    ASSERT_NE(main, nullptr);
    bool ran = false;
    // The task has already ended, yet naming a context queues the callback instead of running it
    // inline. The returned task stays incomplete until Pump() has run the callback.
    Task<void> after = Core::CompletedTask().ContinueWith([&] { ran = true; }, main);

    EXPECT_FALSE(ran);
    EXPECT_FALSE(after.IsCompleted());
    Pump();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(after.IsCompletedSuccessfully());
}
