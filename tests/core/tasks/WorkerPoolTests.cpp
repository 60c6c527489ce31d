/*
 * Runs work on real pool threads and checks where it ran, how its errors are reported and what
 * shutdown waits for. Plain Run() has no result, so its exceptions go to the handler whose texts
 * Reported() lists; RunOnWorker() puts the outcome into a task instead. The tests call WaitIdle(),
 * read a task's Result() or let the pool be destroyed before they look at what the work did.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "core/tasks/CancellationToken.h"
#include "core/tasks/WorkerPool.h"
#include "tests/core/tasks/MainThreadFixture.h"

using Core::Task;
using Core::WorkerPool;

class WorkerPoolTest : public MainThreadFixture {};

TEST_F(WorkerPoolTest, RunsFireAndForgetWorkOffTheMainThread) {
    WorkerPool pool(2);
    // Two workers add to these counters at the same time, so they must be atomic.
    std::atomic<int> done{0};
    std::atomic<int> onMain{0};
    for (int i = 0; i < 20; ++i) {
        pool.Run([&] {
            if (Core::MainThreadContext::IsMainThread()) onMain.fetch_add(1);
            done.fetch_add(1);
        });
    }
    pool.WaitIdle();
    EXPECT_EQ(done.load(), 20);
    EXPECT_EQ(onMain.load(), 0);
    EXPECT_EQ(pool.ThreadCount(), 2u);
}

TEST_F(WorkerPoolTest, ExceptionsInFireAndForgetWorkAreReportedAndThePoolGoesOn) {
    // With a single worker both items share one thread, so the second can only run if the
    // exception did not end that thread.
    WorkerPool pool(1);
    std::atomic<bool> after{false};
    pool.Run([] { throw Core::FormatException("Burnt beans."); });
    pool.Run([&] { after.store(true); });
    pool.WaitIdle();
    EXPECT_TRUE(after.load());
    EXPECT_EQ(Reported(), (std::vector<std::string>{"System.FormatException: Burnt beans."}));
}

TEST_F(WorkerPoolTest, WaitIdleFromThePoolsOwnWorkThrows) {
    WorkerPool pool(1);
    std::string message;
    // The item would be waiting for itself to finish, so WaitIdle() has to throw rather than
    // block. The plain string needs no lock because the test reads it only after its own
    // WaitIdle() returned.
    pool.Run([&] {
        try {
            pool.WaitIdle();
        } catch (const Core::InvalidOperationException& error) {
            message = error.Message();
        }
    });
    pool.WaitIdle();
    EXPECT_EQ(message, "WaitIdle() cannot be called from the pool's own work.");
}

TEST_F(WorkerPoolTest, DestructionFinishesQueuedWork) {
    std::atomic<int> done{0};
    {
        // The closing brace destroys the pool while work may still be queued. The counter is
        // declared outside the block so that it outlives every item that adds to it.
        WorkerPool pool(1);
        for (int i = 0; i < 5; ++i) pool.Run([&] { done.fetch_add(1); });
    }
    EXPECT_EQ(done.load(), 5);
}

TEST_F(WorkerPoolTest, RunOnWorkerGivesTheOutcomeAsATask) {
    WorkerPool pool(2);
    Task<int> value = Core::RunOnWorker(pool, [] { return 12; });
    Task<void> fault = Core::RunOnWorker(pool, []() -> void { throw Core::NotImplementedException("Later."); });
    Task<void> canceled = Core::RunOnWorker(pool, []() -> void { throw Core::OperationCanceledException(); });
    pool.WaitIdle();

    EXPECT_EQ(value.Result(), 12);
    EXPECT_EQ(Core::DescribeException(fault.Exception()), "System.NotImplementedException: Later.");
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_TRUE(Reported().empty());  // task errors belong to the task, not to the handler
}

TEST_F(WorkerPoolTest, RunOnWorkerWithACancelledTokenNeverRunsTheWork) {
    Core::CancellationTokenSource source;
    // Cancelling before RunOnWorker() is called makes the outcome certain; cancelling later would
    // race with the worker.
    source.Cancel();
    bool ran = false;
    WorkerPool pool(1);
    Task<void> task = Core::RunOnWorker(
        pool, [&] { ran = true; }, source.Token());
    pool.WaitIdle();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(ran);
}

TEST_F(WorkerPoolTest, DefaultPoolHasASmallFixedSize) {
    EXPECT_EQ(WorkerPool::Default().ThreadCount(), 4u);
    // There is no WaitIdle() here: Result() itself blocks until the worker has finished.
    EXPECT_EQ(Core::RunOnWorker([] { return std::string("espresso"); }).Result(), "espresso");
}
