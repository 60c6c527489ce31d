/*
 * Tests how the lifecycle events of CommonAppHost behave when their handler lists change, either
 * from several threads at once or from inside a handler while the event is being raised. The tests
 * subscribe handlers, drive the host through one fixed lifecycle and then compare the number or
 * order of calls with what is expected.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "android/quarrin/AppHostClass.h"
#include "core/events/Event.h"
#include "framework/host/AppHost.h"
#include "framework/host/CommonAppHost.h"
#include "framework/host/CommonAppHostBuilder.h"

using namespace Modules::Quarrin::Host;

namespace {

struct HostEvent {
    std::string name;
    // Pointer to member, so that one row can be applied to a new host with (*host).*row.event.
    Core::Event<> CommonAppHost::*event;
    int raisesPerLifecycle;  // how often RunLifecycle raises it
};

const HostEvent HostEvents[] = {
    {"AppLaunch", &CommonAppHost::AppLaunch, 1},
    {"AppResume", &CommonAppHost::AppResume, 2},
    {"AppPause", &CommonAppHost::AppPause, 2},
    {"AppQuit", &CommonAppHost::AppQuit, 1},
};

class CommonAppHostEvents : public ::testing::Test {
protected:
    void SetUp() override { Android::Quarrin::DefineAppHostClass(); }
    void TearDown() override {
        // A host left active would make attaching the next test's host fail.
        if (auto current = AppHost::Instance()) AppHost::DetachAppHost(current.get());
    }

    static std::shared_ptr<CommonAppHost> NewHost() {
        CommonAppHostBuilder builder;
        return std::dynamic_pointer_cast<CommonAppHost>(builder.Build());
    }

    // Launch with its resume, a pause, a resume, a pause, then quit.
    static void RunLifecycle(CommonAppHost& host) {
        ASSERT_TRUE(host.RunAsync().IsCompletedSuccessfully());
        host.ProcessApplicationPause(true);
        host.ProcessApplicationPause(false);
        // Quitting a host that is already paused adds no pause of its own, which keeps AppPause at
        // two raises.
        host.ProcessApplicationPause(true);
        host.ProcessQuit();
    }
};

}  // namespace

// All four events are the same kind of event, so one of them stands for the others here.
TEST_F(CommonAppHostEvents, EightThreadsSubscribingAtOnceLoseNoHandler) {
    constexpr int Threads = 8;
    constexpr int HandlersPerThread = 2000;
    constexpr int LeaversPerThread = 500;
    auto host = NewHost();
    std::atomic<int> calls{0};
    // Holds the threads back until all have been created, so that their subscriptions overlap as
    // much as possible.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&] {
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < HandlersPerThread; ++i) {
                host->AppPause.Subscribe([&calls] { calls.fetch_add(1, std::memory_order_relaxed); });
                // A subscriber that leaves at once must not take anyone else's place with it.
                if (i < LeaversPerThread) host->AppPause.Unsubscribe(host->AppPause.Subscribe([] {}));
            }
        });
    }
    go.store(true);
    for (auto& thread : threads) thread.join();

    EXPECT_EQ(host->AppPause.Count(), static_cast<std::size_t>(Threads * HandlersPerThread));
    RunLifecycle(*host);
    // 8 threads times 2000 handlers times two pauses gives 32000.
    EXPECT_EQ(calls.load(), Threads * HandlersPerThread * 2);
}

TEST_F(CommonAppHostEvents, HandlerSubscribedDuringARaiseRunsFromTheNextRaise) {
    for (const HostEvent& row : HostEvents) {
        auto host = NewHost();
        Core::Event<>& event = (*host).*row.event;
        int firstCalls = 0;
        int lateCalls = 0;
        // -1 means the first handler has not run a second time yet.
        int lateCallsWhenFirstRanAgain = -1;
        event.Subscribe([&] {
            if (++firstCalls == 1) {
                // Subscribing inside the raise must not extend the raise in progress, and happens
                // once, however often the event is raised.
                event.Subscribe([&] { ++lateCalls; });
            } else if (lateCallsWhenFirstRanAgain < 0) {
                lateCallsWhenFirstRanAgain = lateCalls;
            }
        });
        RunLifecycle(*host);

        EXPECT_EQ(firstCalls, row.raisesPerLifecycle) << row.name;
        // Missed the raise that added it, then ran after the first handler in every later one.
        EXPECT_EQ(lateCalls, row.raisesPerLifecycle - 1) << row.name;
        if (row.raisesPerLifecycle > 1) {
            // On the second raise the first handler runs before the late one, so it still sees 0.
            EXPECT_EQ(lateCallsWhenFirstRanAgain, 0) << row.name;
        }
        EXPECT_EQ(event.Count(), 2u) << row.name;
    }
}

TEST_F(CommonAppHostEvents, HandlerUnsubscribingItselfDuringARaiseStillLetsTheOthersRun) {
    auto host = NewHost();
    std::vector<std::string> calls;
    // Declared before the lambda that refers to it; the handler reads it only during a raise, when
    // it has its value.
    Core::SubscriptionToken leaving;
    leaving = host->AppPause.Subscribe([&] {
        calls.push_back("leaving");
        host->AppPause.Unsubscribe(leaving);
    });
    host->AppPause.Subscribe([&] { calls.push_back("staying"); });
    RunLifecycle(*host);
    EXPECT_EQ(calls, (std::vector<std::string>{"leaving", "staying", "staying"}));
}
