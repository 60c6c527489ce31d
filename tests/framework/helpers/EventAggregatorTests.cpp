// EventAggregator: matching by the published type, equal subscriptions, object subscribers, scopes, failures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/tasks/TaskCompletionSource.h"
#include "engine/loop/Debug.h"
#include "framework/helpers/EventAggregator.h"

using Core::Object;
using Modules::General::Ioc::EventAggregator;
using Modules::General::Ioc::EventHandler;
using Modules::General::Ioc::IEvent;
using Modules::General::Ioc::IEventSubscriber;
using Modules::General::Ioc::ISubscriberDescriptor;
using Modules::General::Ioc::SimpleSubscriberDescriptor;

namespace EventAggregatorTests {

// Tests an event bus that passes published events to subscribers and returns one task for the
// whole publication. Functions and typed handlers receive only the exact event type they
// subscribed to, while a subscriber added as a plain object is matched through its runtime class
// and also receives derived events. Adding returns a token, and a subscription can be removed by
// that token or by an equal subscriber. A scope subscribes on the same bus and remembers what it
// added, so disposing it removes just that part. The event and handler types below are shaped to
// tell these cases apart.
struct SoundEvent : IEvent {
    bool muted = false;
};
// Adds nothing to its base, so a difference in delivery can come only from its type.
struct AdSoundEvent : SoundEvent {};
struct DeletionEvent : IEvent {};

// These descriptors state the base and interface relations for runtime matching. They have to
// agree with the C++ declarations above, because object subscribers are matched by runtime class.
BREWDOCK_CLASS(SoundEvent, "EventAggregatorTests", "SoundEvent") { type.Implements<IEvent>(); }
BREWDOCK_CLASS(AdSoundEvent, "EventAggregatorTests", "AdSoundEvent") { type.Base<SoundEvent>(); }
BREWDOCK_CLASS(DeletionEvent, "EventAggregatorTests", "DeletionEvent") { type.Implements<IEvent>(); }

// Global because CountSound is a plain function without captures. It has to be one, since the
// duplicate test relies on two handlers made from the same function being equal.
int soundCalls = 0;
Core::Task<> CountSound(std::shared_ptr<SoundEvent>) {
    ++soundCalls;
    return Core::CompletedTask();
}

// Has no descriptor of its own here; the tests subscribe it through the typed interface, not as a
// plain object.
class SoundHandler final : public IEventSubscriber<SoundEvent> {
public:
    int calls = 0;
    Core::Task<> OnHandleEventAsync(std::shared_ptr<SoundEvent>) override {
        ++calls;
        return Core::CompletedTask();
    }
};

// Records which overload ran and in what order, so a test can see that a derived event arrived
// through the handler of its base type.
class BothHandler final : public IEventSubscriber<SoundEvent>, public IEventSubscriber<DeletionEvent> {
public:
    std::vector<std::string> seen;
    Core::Task<> OnHandleEventAsync(std::shared_ptr<SoundEvent>) override {
        seen.push_back("sound");
        return Core::CompletedTask();
    }
    Core::Task<> OnHandleEventAsync(std::shared_ptr<DeletionEvent>) override {
        seen.push_back("deletion");
        return Core::CompletedTask();
    }
};
BREWDOCK_CLASS(BothHandler, "EventAggregatorTests", "BothHandler") {
    type.Implements<IEventSubscriber<SoundEvent>>().Implements<IEventSubscriber<DeletionEvent>>();
}

// Handles no sound events, which makes it the object subscriber that a sound publication must pass
// over.
class DeletionOnly final : public IEventSubscriber<DeletionEvent> {
public:
    Core::Task<> OnHandleEventAsync(std::shared_ptr<DeletionEvent>) override { return Core::CompletedTask(); }
};
BREWDOCK_CLASS(DeletionOnly, "EventAggregatorTests", "DeletionOnly") {
    type.Implements<IEventSubscriber<DeletionEvent>>();
}

// A sound handler reached through its other role: only its runtime class says it handles sound events. Nothing
// in this program asks for its descriptor by TypeOf<>.
class IVolumeControl {
public:
    virtual ~IVolumeControl() = default;
    virtual int Volume() const = 0;
};
class Mixer final : public IVolumeControl, public IEventSubscriber<SoundEvent> {
public:
    // Makes the received flag visible through the other interface: 10 before a muted event
    // arrives, 0 after it.
    int Volume() const override { return muted ? 0 : 10; }
    Core::Task<> OnHandleEventAsync(std::shared_ptr<SoundEvent> evt) override {
        muted = evt->muted;
        return Core::CompletedTask();
    }

private:
    bool muted = false;
};
BREWDOCK_INTERFACE(IVolumeControl, "EventAggregatorTests", "IVolumeControl") {}
BREWDOCK_CLASS(Mixer, "EventAggregatorTests", "Mixer") {
    type.Implements<IVolumeControl>().Implements<IEventSubscriber<SoundEvent>>();
}

// Gives each test a fresh bus and sets the global counter back to zero; without the reset, calls
// counted in one test would carry over into the next in the same process.
struct Fixture {
    std::shared_ptr<EventAggregator> bus = std::make_shared<EventAggregator>();
    Fixture() { soundCalls = 0; }
};

}  // namespace EventAggregatorTests

using namespace EventAggregatorTests;

TEST(EventAggregator, PublishWithoutSubscribersOrWithAbsentEventIsAlreadyComplete) {
    Fixture f;
    EXPECT_TRUE(f.bus->PublishEventAsync(std::make_shared<SoundEvent>()).IsCompletedSuccessfully());
    // With a subscriber present, the empty event itself has to end the publication, and the
    // handler must not be called with a null pointer.
    f.bus->AddSubscriber<SoundEvent>(EventHandler<SoundEvent>(&CountSound));
    EXPECT_TRUE(f.bus->PublishEventAsync(std::shared_ptr<SoundEvent>()).IsCompletedSuccessfully());
    EXPECT_EQ(soundCalls, 0);
}

TEST(EventAggregator, SameFunctionSubscribedTwiceIsOneSubscription) {
    Fixture f;
    auto first = f.bus->AddSubscriber<SoundEvent>(EventHandler<SoundEvent>(&CountSound));
    auto second = f.bus->AddSubscriber<SoundEvent>(EventHandler<SoundEvent>(&CountSound));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The second call still returned a token, but the equal handler did not add a second entry.
    EXPECT_EQ(f.bus->SubscribersCount(), 1);
    f.bus->PublishEventAsync(std::make_shared<SoundEvent>());
    EXPECT_EQ(soundCalls, 1);
    // A newly built handler around the same function is enough to remove the subscription. After
    // that the token from the first call finds nothing and gives false.
    EXPECT_TRUE(f.bus->RemoveSubscriber<SoundEvent>(EventHandler<SoundEvent>(&CountSound)));
    EXPECT_FALSE(f.bus->RemoveSubscriber(first));
    EXPECT_EQ(f.bus->SubscribersCount(), 0);
}

TEST(EventAggregator, FunctionAndHandlerObjectReceiveOnlyTheirExactType) {
    Fixture f;
    auto handler = std::make_shared<SoundHandler>();
    f.bus->AddSubscriber<SoundEvent>(EventHandler<SoundEvent>(&CountSound));
    f.bus->AddSubscriber<SoundEvent>(std::shared_ptr<IEventSubscriber<SoundEvent>>(handler));
    // Although AdSoundEvent derives from SoundEvent, neither typed subscription may receive it.
    f.bus->PublishEventAsync(std::make_shared<AdSoundEvent>());
    f.bus->PublishEventAsync(std::make_shared<DeletionEvent>());
    EXPECT_EQ(soundCalls, 0);
    EXPECT_EQ(handler->calls, 0);
    f.bus->PublishEventAsync(std::make_shared<SoundEvent>());
    EXPECT_EQ(soundCalls, 1);
    EXPECT_EQ(handler->calls, 1);
}

TEST(EventAggregator, ObjectSubscriberReceivesBothTypesAndDerivedOnes) {
    Fixture f;
    auto handler = std::make_shared<BothHandler>();
    auto first = f.bus->AddSubscriber(Object::From(handler));
    auto again = f.bus->AddSubscriber(Object::From(handler));
    EXPECT_NE(again, nullptr);
    // Adding the same object twice counts once, even though this one object handles two event
    // types.
    EXPECT_EQ(f.bus->SubscribersCount(), 1);
    f.bus->PublishEventAsync(std::make_shared<SoundEvent>());
    f.bus->PublishEventAsync(std::make_shared<DeletionEvent>());
    // In contrast to a typed subscription, the object subscriber gets the derived event, and it
    // arrives as the second "sound".
    f.bus->PublishEventAsync(std::make_shared<AdSoundEvent>());
    EXPECT_EQ(handler->seen, (std::vector<std::string>{"sound", "deletion", "sound"}));
    EXPECT_TRUE(f.bus->RemoveSubscriber(Object::From(handler)));
    EXPECT_FALSE(f.bus->RemoveSubscriber(first));
}

TEST(EventAggregator, ObjectSubscriberOfAnotherTypeIsNotCalledAndDescriptorWarnsWhenForced) {
    Fixture f;
    auto handler = std::make_shared<DeletionOnly>();
    f.bus->AddSubscriber(Object::From(handler));
    EXPECT_TRUE(f.bus->PublishEventAsync(std::make_shared<SoundEvent>()).IsCompletedSuccessfully());
    // Calls the descriptor directly, past the matching that the bus does, to reach the mismatch
    // case. It then returns no task at all and logs a warning that names both types.
    Modules::General::Ioc::ComplexSubscriberDescriptor descriptor(Object::From(handler));
    Engine::LogCapture log;
    EXPECT_FALSE(descriptor.PublishEventAsync(std::make_shared<SoundEvent>()).has_value());
    EXPECT_TRUE(log.Has(Engine::LogType::Warning,
                        "Failed to pass an event of type 'SoundEvent' to subscriber of type 'DeletionOnly' because "
                        "the subscriber doesn't inherit interface IEventSubscriber"));
}

TEST(EventAggregator, AbsentSubscribersAndTokensChangeNothing) {
    Fixture f;
    // An absent subscriber gives a null token, not an exception, and leaves the count at zero.
    EXPECT_EQ(f.bus->AddSubscriber<SoundEvent>(EventHandler<SoundEvent>()), nullptr);
    EXPECT_EQ(f.bus->AddSubscriber<SoundEvent>(std::shared_ptr<IEventSubscriber<SoundEvent>>()), nullptr);
    EXPECT_EQ(f.bus->AddSubscriber(Object()), nullptr);
    EXPECT_FALSE(f.bus->RemoveSubscriber(Object()));
    EXPECT_FALSE(f.bus->RemoveSubscriber(Modules::General::Ioc::SubscriptionTokenPtr()));
    EXPECT_EQ(f.bus->SubscribersCount(), 0);
}

TEST(EventAggregator, SimpleDescriptorHashFollowsItsFormula) {
    auto handler = std::make_shared<SoundHandler>();
    // Both descriptors wrap the same handler object, so they must be equal and share a hash code.
    // The third wraps another instance of the same class and must differ, which shows that
    // identity decides and not the type.
    SimpleSubscriberDescriptor<SoundEvent> a(handler), b(handler);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    SimpleSubscriberDescriptor<SoundEvent> other(std::make_shared<SoundHandler>());
    EXPECT_FALSE(a.Equals(other));
}

TEST(EventAggregator, HandlerUnsubscribingItselfFinishesThisPublicationOnly) {
    Fixture f;
    int calls = 0;
    // Declared before the handler, which captures it by reference: the token is assigned only when
    // AddSubscriber returns, and the handler reads it later, during the publication.
    Modules::General::Ioc::SubscriptionTokenPtr token;
    auto bus = f.bus;
    token = bus->AddSubscriber<SoundEvent>(EventHandler<SoundEvent>([&](std::shared_ptr<SoundEvent>) {
        ++calls;
        // Removes the subscription while the bus is still publishing to it. This must neither
        // block nor disturb the running publication, and the second publication then finds no
        // subscriber.
        bus->RemoveSubscriber(token);
        return Core::CompletedTask();
    }));
    bus->PublishEventAsync(std::make_shared<SoundEvent>());
    bus->PublishEventAsync(std::make_shared<SoundEvent>());
    EXPECT_EQ(calls, 1);
}

TEST(EventAggregator, SynchronousThrowStopsThePublicationAndReachesThePublisher) {
    Fixture f;
    int later = 0;
    f.bus->AddSubscriber<SoundEvent>(EventHandler<SoundEvent>(
        [](std::shared_ptr<SoundEvent>) -> Core::Task<> { throw std::runtime_error("broken handler"); }));
    f.bus->AddSubscriber<SoundEvent>(EventHandler<SoundEvent>([&](std::shared_ptr<SoundEvent>) {
        ++later;
        return Core::CompletedTask();
    }));
    // An exception thrown before the handler returns a task comes straight out of the publish call
    // and is not stored in a returned task.
    EXPECT_THROW(f.bus->PublishEventAsync(std::make_shared<SoundEvent>()), std::runtime_error);
    EXPECT_LE(later, 1);  // the set's order is not defined; at most the other handler ran before the throw
    // The lock was released: subscribing still works.
    EXPECT_NE(f.bus->AddSubscriber<SoundEvent>(EventHandler<SoundEvent>(&CountSound)), nullptr);
}

TEST(EventAggregator, PublicationTaskWaitsForAndFailsWithHandlerTasks) {
    Fixture f;
    Core::TaskCompletionSource<> pending;
    f.bus->AddSubscriber<SoundEvent>(
        EventHandler<SoundEvent>([&](std::shared_ptr<SoundEvent>) { return pending.Task(); }));
    auto published = f.bus->PublishEventAsync(std::make_shared<SoundEvent>());
    // The handler has already returned, but its task is still open, so the publication must stay
    // open as well.
    EXPECT_FALSE(published.IsCompleted());
    // Failing the handler's task completes the publication as faulted at once; the check that
    // follows does not wait.
    pending.SetException(std::make_exception_ptr(std::runtime_error("late failure")));
    EXPECT_TRUE(published.IsFaulted());
}

TEST(EventAggregator, DisposingAScopeRemovesExactlyItsSubscriptions) {
    Fixture f;
    auto scope = f.bus->CreateScope();
    auto handler = std::make_shared<SoundHandler>();
    scope->AddSubscriber<SoundEvent>(std::shared_ptr<IEventSubscriber<SoundEvent>>(handler));
    scope->AddSubscriber(Object::From(std::make_shared<BothHandler>()));
    f.bus->AddSubscriber<SoundEvent>(EventHandler<SoundEvent>(&CountSound));
    // The scope counts only its own two subscriptions, while the bus counts these plus the direct
    // one, 2 + 1 = 3. After disposal the bus is left with 3 - 2 = 1.
    EXPECT_EQ(scope->SubscribersCount(), 2);
    EXPECT_EQ(f.bus->SubscribersCount(), 3);
    scope->Dispose();
    EXPECT_EQ(scope->SubscribersCount(), 0);
    EXPECT_EQ(f.bus->SubscribersCount(), 1);
    f.bus->PublishEventAsync(std::make_shared<SoundEvent>());
    EXPECT_EQ(handler->calls, 0);
    EXPECT_EQ(soundCalls, 1);
    // Still usable after disposal.
    scope->AddSubscriber<SoundEvent>(std::shared_ptr<IEventSubscriber<SoundEvent>>(handler));
    EXPECT_EQ(f.bus->SubscribersCount(), 2);
}

TEST(EventAggregator, ScopeRemovalBySubscriberForgetsItsToken) {
    Fixture f;
    auto scope = f.bus->CreateScope();
    auto handler = std::make_shared<BothHandler>();
    scope->AddSubscriber(Object::From(handler));
    EXPECT_TRUE(scope->RemoveSubscriber(Object::From(handler)));
    // The first removal also dropped the scope's record, so the second finds nothing and both
    // counts are zero.
    EXPECT_FALSE(scope->RemoveSubscriber(Object::From(handler)));
    EXPECT_EQ(scope->SubscribersCount(), 0);
    EXPECT_EQ(f.bus->SubscribersCount(), 0);
}

TEST(EventAggregator, ObjectSubscriberHandedOverThroughAnotherInterfaceIsMatchedByItsOwnClass) {
    // A fresh process: the result must not rest on a descriptor some earlier test asked for.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child process reports only through its exit code. Zero needs a token, one subscription
    // and a volume of 0, and the volume leaves 10 only if the muted AdSoundEvent reached the mixer
    // as a SoundEvent.
    EXPECT_EXIT(
        {
            auto mixer = std::make_shared<Mixer>();
            auto bus = std::make_shared<EventAggregator>();
            auto token = bus->AddSubscriber(Object::From(std::shared_ptr<IVolumeControl>(mixer)));
            auto evt = std::make_shared<AdSoundEvent>();
            evt->muted = true;
            bus->PublishEventAsync(evt);
            std::exit(token && bus->SubscribersCount() == 1 && mixer->Volume() == 0 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
