// The background event: one native subscription, hidden at once on the reporting thread, visible at the next
// main-thread tick, negated for the subscribers.
#include <gtest/gtest.h>

#include <thread>

#include "android/java/JavaClass.h"
#include "android/java/JavaException.h"
#include "android/java/JavaLibraryThread.h"
#include "android/xubridge/XUActivityJava.h"
#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "framework/scheduling/ThreadDispatcher.h"
#include "framework/scheduling/XUApplicationStateRegister.h"
#include "tests/platform/bridge/BridgeFixture.h"

using Android::XUBridge::XUActivityJava;
using Modules::General::XUApplicationStateRegister;

namespace {

class XUApplicationStateRegisterTest : public BridgeFixture {
protected:
    // Counts the calls that reached the Java class under this method name, so it measures the real
    // registrations and not what the register reports about itself.
    static std::size_t NativeRegistrations() {
        return Android::JavaClassLoader::Lookup(XUActivityJava::ClassName)
            ->Calls("XUActivitySetCallbackChangeVisibleState")
            .size();
    }
    // Returns a reference, so each test subscribes to the register's own event and not to a copy
    // of it.
    static auto& Background() { return XUApplicationStateRegister::OnApplicationEnteredBackground(); }
};

}  // namespace

// The first Subscribe sets up the whole chain and the second only adds a handler. That is checked
// at both links: one call on the Java side and one handler on the activity's event. Both
// subscribers then get true for a visibility of false.
TEST_F(XUApplicationStateRegisterTest, TwoSubscriptionsMakeOneNativeRegistration) {
    Received<bool> first, second;
    EXPECT_FALSE(XUApplicationStateRegister::IsInitialized());
    Background().Subscribe([&](bool b) { first.Add(b); });
    Background().Subscribe([&](bool b) { second.Add(b); });
    EXPECT_TRUE(XUApplicationStateRegister::IsInitialized());
    EXPECT_EQ(NativeRegistrations(), 1u);
    EXPECT_EQ(XUActivity::OnChangeVisibleState().Count(), 1u);
    XUActivityJava::ReportVisibility(false);
    EXPECT_EQ(first.Values(), (std::vector<bool>{true}));
    EXPECT_EQ(second.Values(), (std::vector<bool>{true}));
}

// The two reports overtake each other. Visible is reported first but waits for the main thread,
// while hidden is passed on at once, so the subscriber has {true} before the frame and {true,
// false} after it.
TEST_F(XUApplicationStateRegisterTest, HiddenThenVisibleGivesTrueAtOnceAndFalseAtTheNextTick) {
    Received<bool> received;
    Background().Subscribe([&](bool enteredBackground) { received.Add(enteredBackground); });
    XUActivityJava::ReportVisibility(true);
    XUActivityJava::ReportVisibility(false);
    EXPECT_EQ(received.Values(), (std::vector<bool>{true}));
    // Subscribers run on two different threads, depending on the direction of the change, so a
    // handler cannot assume that it is on the main thread.
    EXPECT_EQ(received.Threads()[0], Android::JavaLibraryThread::Id());
    Frame();
    EXPECT_EQ(received.Values(), (std::vector<bool>{true, false}));
    EXPECT_EQ(received.Threads()[1], std::this_thread::get_id());
}

// The register does not compare a report with the one before it: two hidden reports give two calls
// with true. A subscriber that needs changes only has to remember the last value itself.
TEST_F(XUApplicationStateRegisterTest, RepeatedReportsRaiseAgain) {
    Received<bool> received;
    Background().Subscribe([&](bool b) { received.Add(b); });
    XUActivityJava::ReportVisibility(false);
    XUActivityJava::ReportVisibility(false);
    EXPECT_EQ(received.Values(), (std::vector<bool>{true, true}));
}

TEST_F(XUApplicationStateRegisterTest, ASubscriberThatThrowsEndsTheRaise) {
    Engine::LogCapture capture;
    Received<bool> later;
    // Subscribed first and therefore called first, so its exception keeps the second handler from
    // being reached.
    Background().Subscribe([](bool) { throw Core::InvalidOperationException("subscriber failed"); });
    Background().Subscribe([&](bool b) { later.Add(b); });
    XUActivityJava::ReportVisibility(false);
    EXPECT_TRUE(later.Values().empty());
    // On the path from the native report the exception ends up in the log and ReportVisibility
    // returns normally. A direct call to ApplicationChangedState, as below, lets it through to the
    // caller.
    EXPECT_TRUE(capture.HasContaining(Engine::LogType::Exception, "subscriber failed"));
    EXPECT_THROW(XUApplicationStateRegister::ApplicationChangedState(true), Core::InvalidOperationException);
    EXPECT_TRUE(later.Values().empty());
}

TEST_F(XUApplicationStateRegisterTest, UnsubscribeRemovesTheLastEqualSubscriptionAndKeepsTheNativeOne) {
    std::vector<int> calls;
    // Kept in a variable because the same handler is subscribed twice and later has to be
    // recognised as equal.
    XUApplicationStateRegister::Handler handler = [&](bool) { calls.push_back(1); };
    Background().Subscribe(handler);
    Background().Subscribe([&](bool) { calls.push_back(2); });
    Background().Subscribe(handler);
    // The list is handler, lambda, handler. Removing the last equal entry leaves handler, lambda,
    // hence the calls {1, 2}; removing the first would have given {2, 1}.
    EXPECT_TRUE(Background().Unsubscribe(handler));
    XUApplicationStateRegister::ApplicationChangedState(false);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));

    calls.clear();
    EXPECT_TRUE(Background().Unsubscribe(handler));
    // The call before took the remaining copy, so nothing equal is left and the result is false.
    // The lambda stays as the one subscriber.
    EXPECT_FALSE(Background().Unsubscribe(handler));
    EXPECT_EQ(Background().Count(), 1u);
    // Removing subscribers never takes the register off the activity's event.
    EXPECT_EQ(XUActivity::OnChangeVisibleState().Count(), 1u);
}

// The subscriber count goes from one to zero and back to one. The native registration outlives the
// empty phase, so the second Subscribe must not make another.
TEST_F(XUApplicationStateRegisterTest, LeavingAndComingBackDoesNotRegisterAgain) {
    // The token is the way to remove a lambda that was not kept in a variable.
    auto token = Background().Subscribe([](bool) {});
    Background().Unsubscribe(token);
    Background().Subscribe([](bool) {});
    EXPECT_EQ(NativeRegistrations(), 1u);
}

// Raising the event with an empty list is allowed, and it does not register anything: the native
// side is contacted by subscribing, not by reporting.
TEST_F(XUApplicationStateRegisterTest, WithoutSubscribersAReportDoesNothing) {
    EXPECT_NO_THROW(XUApplicationStateRegister::ApplicationChangedState(false));
    EXPECT_EQ(NativeRegistrations(), 0u);
}

TEST_F(XUApplicationStateRegisterTest, AFailedNativeSubscriptionIsTriedAgain) {
    Android::Runtime::ResetForTests();  // no activity class: the registration fails
    // The failure must leave nothing behind: neither the initialized state, which would block the
    // next attempt, nor the handler, which the caller believes was refused.
    EXPECT_THROW(Background().Subscribe([](bool) {}), Android::JavaException);
    EXPECT_FALSE(XUApplicationStateRegister::IsInitialized());
    EXPECT_EQ(Background().Count(), 0u);
    Android::Runtime::Install();
    // Succeeds with the class back in place, which shows that the earlier failure was not
    // remembered.
    Background().Subscribe([](bool) {});
    EXPECT_TRUE(XUApplicationStateRegister::IsInitialized());
    EXPECT_EQ(NativeRegistrations(), 1u);
}

TEST_F(XUApplicationStateRegisterTest, SubscriptionsFromManyThreadsRegisterOnce) {
    // Makes the test's thread the main one, so the eight workers subscribe as other threads.
    Modules::General::ThreadDispatcher::Initialize();
    std::vector<std::thread> threads;
    // Eight threads may all find the register uninitialized at the same time. Only one of them may
    // register, and no handler may be lost while the others wait or go ahead.
    for (int i = 0; i < 8; ++i) threads.emplace_back([] { Background().Subscribe([](bool) {}); });
    // The counts are final only after every worker has been joined.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(Background().Count(), 8u);
    EXPECT_EQ(NativeRegistrations(), 1u);
}
