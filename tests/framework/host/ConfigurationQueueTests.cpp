/*
 * Checks how a queue of configuration steps runs and how a group of disposables is torn down. The
 * queue tests add synchronous and task-returning steps, start them with Process, and read the
 * order of execution from a shared list of strings. The disposal tests use a stub that counts its
 * Dispose calls and can be told to throw, so partial teardown can be observed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/tasks/TaskCompletionSource.h"
#include "framework/host/CompositeDisposable.h"
#include "framework/host/ConfigurationQueue.h"

using Modules::Quarrin::Host::CompositeDisposable;
using Modules::Quarrin::Host::ConfigurationQueue;

TEST(ConfigurationQueue, FailingStepFailsTheTaskAndLeavesTheRestQueued) {
    std::vector<std::string> ran;
    ConfigurationQueue<int> queue;
    queue.Add(std::function<void(int)>([&](int value) { ran.push_back("first " + std::to_string(value)); }));
    queue.Add(ConfigurationQueue<int>::Step([&](int) -> Core::Task<> {
        // Without a co_await or co_return this lambda is an ordinary function, so the exception
        // leaves the call itself instead of arriving in a returned task. Process still has to turn
        // it into a faulted task.
        ran.push_back("second");
        throw std::runtime_error("bad step");
    }));
    queue.Add(std::function<void(int)>([&](int) { ran.push_back("third"); }));
    auto first = queue.Process(7);
    EXPECT_TRUE(first.IsFaulted());
    EXPECT_EQ(ran, (std::vector<std::string>{"first 7", "second"}));
    // The throwing step was already taken off the queue: 3 added minus 2 taken leaves 1, and the
    // next Process does not retry it.
    EXPECT_EQ(queue.Count(), 1);
    EXPECT_TRUE(queue.Process(8).IsCompletedSuccessfully());
    EXPECT_EQ(ran.back(), "third");
    EXPECT_EQ(queue.Count(), 0);
}

TEST(ConfigurationQueue, WaitsForEachStepAndTakesStepsAddedMeanwhile) {
    std::vector<std::string> ran;
    ConfigurationQueue<int> queue;
    Core::TaskCompletionSource<void> gate;
    queue.Add(ConfigurationQueue<int>::Step([&](int) {
        ran.push_back("waiting");
        return gate.Task();
    }));
    queue.Add(std::function<void(int)>([&](int) { ran.push_back("after"); }));
    auto run = queue.Process(0);
    EXPECT_FALSE(run.IsCompleted());
    // Joins a run that is already under way; a copy of the queue taken when Process began would
    // miss it.
    queue.Add(std::function<void(int)>([&](int) { ran.push_back("added meanwhile"); }));
    EXPECT_EQ(ran, (std::vector<std::string>{"waiting"}));
    // The remaining steps run inside this call, since nothing is pumped before the run is checked.
    gate.SetResult();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(ran, (std::vector<std::string>{"waiting", "after", "added meanwhile"}));
}

namespace {
struct Counted : Modules::General::Ioc::IDisposable {
    void Dispose() override {
        // Counted before the throw, so a failed attempt shows up too.
        ++disposals;
        if (fails) throw std::runtime_error("dispose failed");
    }
    int disposals = 0;
    bool fails = false;
};
}  // namespace

TEST(CompositeDisposable, DisposesEachItemOnceAndThenRefusesUse) {
    auto a = std::make_shared<Counted>();
    auto b = std::make_shared<Counted>();
    CompositeDisposable composite;
    composite.Add(a);
    composite.Add(nullptr);
    composite.Add(b);
    EXPECT_EQ(composite.Count(), 2);
    composite.Dispose();
    composite.Dispose();
    EXPECT_EQ(a->disposals, 1);
    EXPECT_EQ(b->disposals, 1);
    try {
        composite.Add(a);
        FAIL();
    } catch (const Core::ObjectDisposedException& error) {
        EXPECT_EQ(error.ObjectName(), "CompositeDisposable");
    }
}

TEST(CompositeDisposable, FailingItemStopsDisposalAndKeepsItems) {
    auto a = std::make_shared<Counted>();
    auto b = std::make_shared<Counted>();
    a->fails = true;
    CompositeDisposable composite({a, b});
    EXPECT_THROW(composite.Dispose(), std::runtime_error);
    EXPECT_FALSE(composite.IsDisposed());
    EXPECT_EQ(b->disposals, 0);
    EXPECT_TRUE(composite.Contains(b));
    EXPECT_TRUE(composite.Remove(a));
    EXPECT_FALSE(composite.Remove(a));
    // The single count is the failed attempt above; Remove takes the item out without disposing
    // it.
    EXPECT_EQ(a->disposals, 1);
}
