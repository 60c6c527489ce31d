/*
 * Tests how coroutines that return tasks suspend, resume and end. A coroutine runs on the caller's
 * thread until it awaits an unfinished task; its result, exception or cancellation then becomes
 * the outcome of its own task. Without a synchronization context the completing thread resumes it
 * directly. With the main context captured, a completion on another thread posts the resumption to
 * the queue, and it runs at the next Pump().
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "core/tasks/Task.h"
#include "core/tasks/TaskCompletionSource.h"
#include "core/tasks/WorkerPool.h"
#include "tests/core/tasks/MainThreadFixture.h"

using Core::MainThreadContext;
using Core::Task;
using Core::TaskCompletionSource;
using Core::TaskStatus;

namespace {

Task<int> AddOne(Task<int> input) {
    int value = co_await input;
    co_return value + 1;
}

Task<std::string> Describe(Task<int> input, std::vector<std::string>* log) {
    log->push_back("before");
    // Awaits a coroutine that itself awaits the input, so one completion has to travel through two
    // levels.
    int value = co_await AddOne(input);
    log->push_back("after");
    co_return "value " + std::to_string(value);
}

Task<void> ThrowAfter(Task<void> input) {
    co_await input;
    throw Core::InvalidOperationException("The grinder jammed.");
}

Task<void> ThrowAtOnce() {
    throw Core::FormatException("Bad recipe.");
    // Not reached, but it makes the function a coroutine. Without it the exception would go to the
    // caller instead of into the returned task.
    co_return;
}

Task<void> CancelInside() {
    // The awaited task is already done, so the coroutine reaches the throw without suspending.
    co_await Core::CompletedTask();
    throw Core::OperationCanceledException();
}

Task<std::string> CatchFault(Task<int> input) {
    try {
        co_await input;
    } catch (const Core::FormatException& error) {
        // Handling the fault here lets the coroutine's own task succeed.
        co_return "caught " + error.Message();
    }
    co_return "nothing";
}

}  // namespace

TEST(TaskAwait, CoroutineRunsToItsFirstSuspensionThenResumesWhenTheAwaitedTaskEnds) {
    TaskCompletionSource<int> source;
    std::vector<std::string> log;
    Task<std::string> result = Describe(source.Task(), &log);

    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    EXPECT_FALSE(result.IsCompleted());
    // Both coroutines resume inside this call: AddOne turns 41 into 42, then Describe logs and
    // builds its text. That is why the log is complete on the next line.
    source.SetResult(41);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(result.Result(), "value 42");
}

TEST(TaskAwait, AwaitingAFinishedTaskContinuesAtOnce) {
    Task<int> result = AddOne(Task<int>::FromResult(1));
    EXPECT_TRUE(result.IsCompletedSuccessfully());
    EXPECT_EQ(result.Result(), 2);
}

TEST(TaskAwait, ExceptionInACoroutineFaultsItsTask) {
    TaskCompletionSource<void> source;
    Task<void> later = ThrowAfter(source.Task());
    // The call itself does not throw; the error waits in the task.
    Task<void> atOnce = ThrowAtOnce();
    EXPECT_TRUE(atOnce.IsFaulted());
    EXPECT_EQ(Core::DescribeException(atOnce.Exception()), "System.FormatException: Bad recipe.");

    source.SetResult();
    EXPECT_TRUE(later.IsFaulted());
    EXPECT_EQ(Core::DescribeException(later.Exception()), "System.InvalidOperationException: The grinder jammed.");
}

TEST(TaskAwait, OperationCanceledInACoroutineCancelsItsTask) {
    Task<void> task = CancelInside();
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
    // A cancelled task carries no exception to inspect, though asking for its result throws.
    EXPECT_EQ(task.Exception(), nullptr);
    EXPECT_THROW(task.Result(), Core::OperationCanceledException);
}

TEST(TaskAwait, AwaitedFaultIsThrownInsideTheCoroutine) {
    TaskCompletionSource<int> source;
    Task<std::string> task = CatchFault(source.Task());
    // Resumes the coroutine inside its try block, so the fault is caught there as if thrown by a
    // normal call.
    source.SetException(Core::FormatException("sour"));
    EXPECT_EQ(task.Result(), "caught sour");
}

TEST(TaskAwait, AwaitingACancelledTaskCancelsTheAwaiter) {
    TaskCompletionSource<int> source;
    Task<int> task = AddOne(source.Task());
    // AddOne does not catch the cancellation, so it leaves the coroutine and cancels that task as
    // well.
    source.SetCanceled();
    EXPECT_TRUE(task.IsCanceled());
}

TEST(TaskAwait, AwaitingANullTaskFaultsWithNullReference) {
    // A default-constructed task refers to nothing. Awaiting it fails inside the coroutine, so the
    // call returns normally and the error shows up in Result().
    Task<int> task = AddOne(Task<int>{});
    EXPECT_THROW(task.Result(), Core::NullReferenceException);
}

class TaskAwaitOnMain : public MainThreadFixture {
protected:
    void TearDown() override {
        // Workers must be finished before the base class resets the context, or one could still
        // post to it or use the test's locals.
        Core::WorkerPool::Default().WaitIdle();
        MainThreadFixture::TearDown();
    }
};

namespace {

// The worker holds on until the coroutine has suspended, so the await cannot find the task already done.
Task<int> AwaitWorker(std::atomic<bool>* suspended, std::atomic<bool>* resumed, bool* resumedOnMain) {
    int value = co_await Core::RunOnWorker([suspended] {
        while (!suspended->load()) std::this_thread::yield();
        return 7;
    });
    *resumedOnMain = MainThreadContext::IsMainThread();
    // Set after the thread check, so whoever sees this flag can also read the plain bool written
    // before it.
    resumed->store(true);
    co_return value * 6;
}

Task<void> AwaitWithoutContext(Task<void> input, std::thread::id* resumedOn) {
    // Opts out of the captured context, so the rest runs wherever the input task is completed.
    co_await input.ConfigureAwait(false);
    *resumedOn = std::this_thread::get_id();
}

Task<void> AwaitAndLog(Task<void> input, std::vector<std::string>* log) {
    co_await input;
    log->push_back(MainThreadContext::IsMainThread() ? "main" : "other");
}

}  // namespace

TEST_F(TaskAwaitOnMain, WorkersContinuationRunsOnTheMainContextAtTheNextPumpAndNotBefore) {
    std::atomic<bool> suspended{false}, resumed{false};
    bool resumedOnMain = false;
    Task<int> task = AwaitWorker(&suspended, &resumed, &resumedOnMain);
    // Set only after the call above has returned, which means the coroutine is suspended; this
    // lets the worker finish.
    suspended.store(true);

    Core::WorkerPool::Default().WaitIdle();  // the worker has finished and posted the resumption
    EXPECT_FALSE(resumed.load());
    EXPECT_FALSE(task.IsCompleted());
    // The resumption is the single entry in the queue; the worker did not run it itself.
    EXPECT_EQ(MainThreadContext::Instance().PendingWorkCount(), 1u);

    Pump();
    EXPECT_TRUE(resumed.load());
    EXPECT_TRUE(resumedOnMain);
    EXPECT_EQ(task.Result(), 42);
}

TEST_F(TaskAwaitOnMain, CompletionOnTheCapturedContextResumesInline) {
    TaskCompletionSource<void> source;
    std::vector<std::string> log;
    Task<void> task = AwaitAndLog(source.Task(), &log);
    // The captured context is already current on this thread, so the coroutine resumes inside this
    // call and nothing is posted.
    source.SetResult();  // on the main thread itself
    EXPECT_EQ(log, (std::vector<std::string>{"main"}));
    EXPECT_EQ(MainThreadContext::Instance().PendingWorkCount(), 0u);
}

TEST_F(TaskAwaitOnMain, ConfigureAwaitFalseResumesOnTheCompletingThread) {
    TaskCompletionSource<void> source;
    std::thread::id resumedOn;
    // Suspends on the main thread, where a context could be captured, so the outcome really
    // depends on the opt-out.
    Task<void> task = AwaitWithoutContext(source.Task(), &resumedOn);
    std::thread::id completerId;
    std::thread completer([&] {
        completerId = std::this_thread::get_id();
        source.SetResult();
    });
    // Once joined, both thread ids have been written and can be read here.
    completer.join();
    task.Wait();
    EXPECT_EQ(resumedOn, completerId);
    EXPECT_EQ(MainThreadContext::Instance().PendingWorkCount(), 0u);
}

TEST_F(TaskAwaitOnMain, AwaitOnAWorkerResumesOnTheCompletingThread) {
    TaskCompletionSource<void> source;
    std::vector<std::string> log;
    Task<void> task;
    // The coroutine starts on a worker and suspends there, as its input is not yet complete.
    Core::WorkerPool::Default().Run([&] { task = AwaitAndLog(source.Task(), &log); });
    // Makes sure the task is assigned and the coroutine suspended before the completion below.
    Core::WorkerPool::Default().WaitIdle();
    source.SetResult();  // the worker had no context, so this main-thread call resumes it inline
    EXPECT_EQ(log, (std::vector<std::string>{"main"}));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(TaskAwaitOnMain, ResultBlocksUntilAWorkerFinishes) {
    std::atomic<bool> release{false};
    Task<int> task = Core::RunOnWorker([&] {
        while (!release.load()) std::this_thread::yield();
        return 3;
    });
    // Must come before Result(): that call blocks this thread, and the worker would spin forever
    // without the flag.
    release.store(true);
    // No Pump is needed, because the work completes its task on the worker and does not go through
    // the main queue.
    EXPECT_EQ(task.Result(), 3);
}
