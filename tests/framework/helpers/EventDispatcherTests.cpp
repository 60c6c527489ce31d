// EventDispatcher: the program-wide bus, and the difference between subscribing a function and a callback.
#include <gtest/gtest.h>

#include <memory>

#include "framework/helpers/EventDispatcher.h"

using Modules::General::Ioc::EventDispatcher;
using Modules::General::Ioc::EventHandler;
using Modules::General::Ioc::IEvent;

namespace EventDispatcherTests {

// Tests the static front of the event bus, whose subscriptions are shared by the whole program.
// Task-returning functions and void callbacks are subscribed, events are dispatched, and the
// counters below show how many deliveries took place. Because the bus and the counters outlive a
// test, each test starts with a Reset object.
struct PersonalDataDeletion : IEvent {};

int functionCalls = 0;
Core::Task<> OnDeletion(std::shared_ptr<PersonalDataDeletion>) {
    ++functionCalls;
    return Core::CompletedTask();
}
int callbackCalls = 0;
void OnDeletionCallback(std::shared_ptr<PersonalDataDeletion>) { ++callbackCalls; }

// Clears the bus before and after a test, so that no subscription leaks in either direction, even
// when the test returns early.
struct Reset {
    Reset() {
        EventDispatcher::ResetForTests();
        functionCalls = 0;
        callbackCalls = 0;
    }
    ~Reset() { EventDispatcher::ResetForTests(); }
};

}  // namespace EventDispatcherTests

using namespace EventDispatcherTests;

TEST(EventDispatcher, SameFunctionTwiceIsDeliveredOncePerDispatch) {
    Reset reset;
    EventDispatcher::Subscribe<PersonalDataDeletion>(EventHandler<PersonalDataDeletion>(&OnDeletion));
    EventDispatcher::Subscribe<PersonalDataDeletion>(EventHandler<PersonalDataDeletion>(&OnDeletion));
    EventDispatcher::Dispatch(std::make_shared<PersonalDataDeletion>());
    EXPECT_EQ(functionCalls, 1);
}

TEST(EventDispatcher, SameCallbackTwiceIsTwoSubscriptionsRemovableOnlyByToken) {
    Reset reset;
    using Callback = Core::Delegate<void(std::shared_ptr<PersonalDataDeletion>)>;
    auto first = EventDispatcher::Subscribe<PersonalDataDeletion>(Callback(&OnDeletionCallback));
    auto second = EventDispatcher::Subscribe<PersonalDataDeletion>(Callback(&OnDeletionCallback));
    EventDispatcher::Dispatch(std::make_shared<PersonalDataDeletion>());
    // One dispatch reaches both subscriptions. Removing the first token leaves one, so the next
    // dispatch brings the count to 2 + 1 = 3, and with the second gone it stays at 3.
    EXPECT_EQ(callbackCalls, 2);
    EventDispatcher::Unsubscribe(first);
    EventDispatcher::Dispatch(std::make_shared<PersonalDataDeletion>());
    EXPECT_EQ(callbackCalls, 3);
    EventDispatcher::Unsubscribe(second);
    EventDispatcher::Dispatch(std::make_shared<PersonalDataDeletion>());
    EXPECT_EQ(callbackCalls, 3);
}

TEST(EventDispatcher, DispatchDropsAFailedHandlerTask) {
    Reset reset;
    EventDispatcher::Subscribe<PersonalDataDeletion>(
        EventHandler<PersonalDataDeletion>([](std::shared_ptr<PersonalDataDeletion>) {
            // The handler returns a failed task and does not throw, so the error exists only in
            // that task and the caller of Dispatch never sees it.
            return Core::Task<>::FromException(std::runtime_error("unobserved"));
        }));
    EXPECT_NO_THROW(EventDispatcher::Dispatch(std::make_shared<PersonalDataDeletion>()));
}
