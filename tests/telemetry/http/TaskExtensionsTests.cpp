// Posting back to the caller's context, the delay that never fails, and the wait for internet access.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "core/errors/Exception.h"
#include "core/events/Delegate.h"
#include "core/tasks/CancellationToken.h"
#include "telemetry/http/TaskExtensions.h"
#include "tests/telemetry/http/HttpClientFixture.h"

using Engine::NetworkReachability;
using Modules::Http::TaskExtensions;

using TaskExtensionsTest = HttpClientFixture;

TEST_F(TaskExtensionsTest, PostingFromTheMainThreadRunsTheCallAtTheNextPump) {
    std::vector<std::string> calls;
    Core::Delegate<void(int)> one = [&](int value) { calls.push_back("one " + std::to_string(value)); };
    Core::Delegate<void(std::string, int)> two = [&](std::string text, int value) {
        calls.push_back(text + " " + std::to_string(value));
    };
    TaskExtensions::PostToOnEngineThread(one, 1);
    TaskExtensions::PostToOnEngineThread(two, "two", 2);
    // An empty delegate is skipped quietly: the pump below runs two calls, in the order they were
    // posted.
    TaskExtensions::PostToOnEngineThread(Core::Delegate<void(int)>(), 3);
    EXPECT_TRUE(calls.empty()) << "posted, not called";

    Pump();
    EXPECT_EQ(calls, (std::vector<std::string>{"one 1", "two 2"}));
}

TEST_F(TaskExtensionsTest, PostingFromAThreadWithoutAContextLogsAndRaises) {
    Core::Delegate<void(int)> action = [](int) {};
    std::string message;
    bool nullActionQuiet = false;
    // The worker installs no context of its own. Its writes to message and nullActionQuiet are
    // read only after join, so they need no lock.
    std::thread worker([&] {
        // This call stands outside the try on purpose: an exception leaving the thread function
        // would terminate the whole test program. It has to return before the missing context is
        // noticed.
        TaskExtensions::PostToOnEngineThread(Core::Delegate<void(int)>(), 1);
        nullActionQuiet = true;
        try {
            TaskExtensions::PostToOnEngineThread(action, 1);
        } catch (const Core::NullReferenceException& error) {
            message = error.Message();
        }
    });
    worker.join();
    EXPECT_TRUE(nullActionQuiet) << "a null action does nothing, context or not";
    EXPECT_EQ(message, "Current SynchronizationContext is null.");
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "Current SynchronizationContext is null."));
    // Nothing was queued for the main thread either, so a failed post does not fall back to the
    // main context.
    EXPECT_EQ(Core::MainThreadContext::Instance().PendingWorkCount(), 0u);
}

TEST_F(TaskExtensionsTest, DelayWithoutExceptionAlwaysEndsNormally) {
    Core::CancellationTokenSource cancelled;
    // Cancelled before the delay starts, so the task is already complete when it is returned, with
    // no pump or clock step.
    cancelled.Cancel();
    auto atOnce = TaskExtensions::DelayWithoutException(5000, cancelled.Token());
    EXPECT_TRUE(atOnce.IsCompletedSuccessfully());

    Core::CancellationTokenSource later;
    // Due after 5000 ms but interrupted after 1000. Cancel completes it without another pump, and
    // it ends as a success, not as cancelled.
    auto interrupted = TaskExtensions::DelayWithoutException(5000, later.Token());
    clock->AdvanceMilliseconds(1000);
    Pump();
    EXPECT_FALSE(interrupted.IsCompleted());
    later.Cancel();
    EXPECT_TRUE(interrupted.IsCompletedSuccessfully());

    // The clock already stands 1000 ms on, and the delay counts from its own start, so a step of
    // 300 is enough.
    auto elapsed = TaskExtensions::DelayWithoutException(300, Core::CancellationToken::None);
    clock->AdvanceMilliseconds(300);
    Pump();
    EXPECT_TRUE(elapsed.IsCompletedSuccessfully());

    EXPECT_TRUE(TaskExtensions::DelayWithoutException(-5, Core::CancellationToken::None).IsCompletedSuccessfully())
        << "a bad length is swallowed too";
}

TEST_F(TaskExtensionsTest, WaitForInternetEndsAtOnceWithANetwork) {
    // Mobile data counts as internet just as the local network does. The task is complete on
    // return, without waiting for a first look a second later.
    for (NetworkReachability reachable :
         {NetworkReachability::ReachableViaCarrierDataNetwork, NetworkReachability::ReachableViaLocalAreaNetwork}) {
        Engine::Application::SetInternetReachability(reachable);
        EXPECT_TRUE(TaskExtensions::WaitForInternetReachableAsync(Core::CancellationToken::None).IsCompleted());
    }
}

TEST_F(TaskExtensionsTest, WaitForInternetLooksOnceASecondWithoutANetwork) {
    Engine::Application::SetInternetReachability(NetworkReachability::NotReachable);
    auto task = TaskExtensions::WaitForInternetReachableAsync(Core::CancellationToken::None);
    clock->AdvanceMilliseconds(1000);
    Pump();
    EXPECT_FALSE(task.IsCompleted()) << "still offline at the look at 1000 ms";

    Engine::Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    // The looks come at 1000 and 2000 ms. This step stops at 1999, so the restored network is not
    // yet noticed; the last millisecond brings the second look.
    clock->AdvanceMilliseconds(999);
    Pump();
    EXPECT_FALSE(task.IsCompleted()) << "the network came back between looks";
    clock->AdvanceMilliseconds(1);
    Pump();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(TaskExtensionsTest, WaitForInternetEndsCancelledWithItsToken) {
    Engine::Application::SetInternetReachability(NetworkReachability::NotReachable);
    Core::CancellationTokenSource source;
    auto task = TaskExtensions::WaitForInternetReachableAsync(source.Token());
    // Unlike DelayWithoutException, this wait shows the cancellation to its caller, and does so
    // inside Cancel, without a pump.
    source.Cancel();
    EXPECT_TRUE(task.IsCanceled());
}
