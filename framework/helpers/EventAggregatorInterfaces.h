// The contracts of the in-process publish/subscribe bus: events, tokens, handlers and subscriber collections.
#pragma once

#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

#include "core/events/Delegate.h"
#include "core/tasks/Task.h"
#include "core/types/Object.h"

namespace Modules::General::Ioc {

// Marker base of every event type; events travel as shared pointers, and an absent event is never delivered.
class IEvent {
public:
    virtual ~IEvent() = default;
};

// What a subscription returns; it removes that subscription again through RemoveSubscriber.
class ISubscriptionToken {
public:
    virtual ~ISubscriptionToken() = default;
};
using SubscriptionTokenPtr = std::shared_ptr<ISubscriptionToken>;

// A handler object for one event type. Registered directly it receives events published as exactly T; as an
// object subscriber (any object whose registered class implements it, see EventAggregatorTypes.h) it also
// receives events published as any type derived from T.
template <class T>
class IEventSubscriber {
public:
    virtual ~IEventSubscriber() = default;
    virtual Core::Task<> OnHandleEventAsync(std::shared_ptr<T> evt) = 0;
};

// A handler function for one event type; equal functions (same function, or same member of the same object)
// are one subscription.
template <class T>
using EventHandler = Core::Delegate<Core::Task<>(std::shared_ptr<T>)>;

// The static event type of a publishing call, in a form that can be tested against a handled type at run time:
// throwing a T* lets a catch clause of a base pointer type answer "is T derived from B".
struct EventTypeProbe {
    const std::type_info* type;
    void (*throwPointer)();

    template <class T>
    static EventTypeProbe Of() {
        return EventTypeProbe{&typeid(T), [] { throw static_cast<T*>(nullptr); }};
    }
};

// A subscriber descriptor: what the bus stores, and the token it hands out.
class ISubscriberDescriptor : public ISubscriptionToken {
public:
    template <class T>
    bool HandlesEvent() const {
        return HandlesEventType(EventTypeProbe::Of<T>());
    }
    // Calls the subscriber with an event published as T; absent when it takes no T.
    template <class T>
    std::optional<Core::Task<>> PublishEventAsync(const std::shared_ptr<T>& evt) {
        return Publish(EventTypeProbe::Of<T>(), evt);
    }

    virtual bool Equals(const ISubscriberDescriptor& other) const = 0;
    virtual int GetHashCode() const = 0;
    virtual bool HandlesEventType(const EventTypeProbe& probe) const = 0;
    virtual std::optional<Core::Task<>> Publish(const EventTypeProbe& probe, const std::shared_ptr<IEvent>& evt) = 0;
};
using SubscriberDescriptorPtr = std::shared_ptr<ISubscriberDescriptor>;

// The subscribe / unsubscribe half shared by the aggregator and its scopes. An absent subscriber gives an absent
// token (or false) and changes nothing.
class ISubscribersCollection {
public:
    virtual ~ISubscribersCollection() = default;

    virtual int SubscribersCount() const = 0;
    template <class T>
    SubscriptionTokenPtr AddSubscriber(std::shared_ptr<IEventSubscriber<T>> subscriber);
    template <class T>
    SubscriptionTokenPtr AddSubscriber(EventHandler<T> function);
    // An object subscriber: any object, matched by the IEventSubscriber<E> interfaces of its runtime class.
    SubscriptionTokenPtr AddSubscriber(Core::Object subscriber);
    virtual bool RemoveSubscriber(const SubscriptionTokenPtr& token) = 0;
    template <class T>
    bool RemoveSubscriber(std::shared_ptr<IEventSubscriber<T>> subscriber);
    template <class T>
    bool RemoveSubscriber(EventHandler<T> function);
    bool RemoveSubscriber(Core::Object subscriber);

    // The subscriber forms above reach these with a descriptor already made (null for an absent subscriber).
    virtual SubscriptionTokenPtr AddDescriptor(SubscriberDescriptorPtr descriptor) = 0;
    virtual bool RemoveDescriptor(const SubscriberDescriptorPtr& probe) = 0;
};

class IEventAggregatorScope;

class IEventAggregator : public ISubscribersCollection {
public:
    // Calls every matching subscriber now, on this thread; the task completes when all their tasks have.
    template <class T>
    Core::Task<> PublishEventAsync(std::shared_ptr<T> evt);
    virtual std::shared_ptr<IEventAggregatorScope> CreateScope() = 0;

    virtual Core::Task<> Publish(const EventTypeProbe& probe, const std::shared_ptr<IEvent>& evt) = 0;
};

// A group of subscriptions dropped together by Dispose; a disposed scope can be used again.
class IEventAggregatorScope : public ISubscribersCollection {
public:
    virtual void Dispose() = 0;
};

}  // namespace Modules::General::Ioc
