// The three subscriber descriptors the bus stores: a handler object, a handler function, an object subscriber.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "framework/helpers/EventAggregatorInterfaces.h"
#include "framework/helpers/EventAggregatorTypes.h"

namespace Modules::General::Ioc {

namespace Detail {
inline int PointerHash(const void* pointer) {
    return static_cast<int>(static_cast<uint32_t>(std::hash<const void*>()(pointer)));
}
inline int TypeHash(const std::type_info& type) { return static_cast<int>(static_cast<uint32_t>(type.hash_code())); }
}  // namespace Detail

// A handler object registered for exactly TEvent.
template <class TEvent>
class SimpleSubscriberDescriptor final : public ISubscriberDescriptor {
public:
    explicit SimpleSubscriberDescriptor(std::shared_ptr<IEventSubscriber<TEvent>> subscriber)
        : subscriber(std::move(subscriber)) {}

    bool Equals(const ISubscriberDescriptor& other) const override {
        auto* same = dynamic_cast<const SimpleSubscriberDescriptor*>(&other);
        return same != nullptr && same->subscriber == subscriber;
    }
    // 16337 + 31 x subscriber hash + event type hash, wrapping in 32 bits.
    int GetHashCode() const override {
        uint32_t hash = 16337u + 31u * static_cast<uint32_t>(Detail::PointerHash(subscriber.get())) +
                        static_cast<uint32_t>(Detail::TypeHash(typeid(TEvent)));
        return static_cast<int>(hash);
    }
    bool HandlesEventType(const EventTypeProbe& probe) const override { return *probe.type == typeid(TEvent); }
    std::optional<Core::Task<>> Publish(const EventTypeProbe& probe, const std::shared_ptr<IEvent>& evt) override {
        if (!HandlesEventType(probe)) return std::nullopt;
        return subscriber->OnHandleEventAsync(std::dynamic_pointer_cast<TEvent>(evt));
    }

private:
    std::shared_ptr<IEventSubscriber<TEvent>> subscriber;
};

// A handler function registered for exactly TEvent.
template <class TEvent>
class DelegateSubscriberDescriptor final : public ISubscriberDescriptor {
public:
    explicit DelegateSubscriberDescriptor(EventHandler<TEvent> subscriber) : subscriber(std::move(subscriber)) {}

    bool Equals(const ISubscriberDescriptor& other) const override {
        auto* same = dynamic_cast<const DelegateSubscriberDescriptor*>(&other);
        return same != nullptr && same->subscriber == subscriber;
    }
    // Delegates expose no hash of their target, so equal functions share the event type's hash.
    int GetHashCode() const override { return Detail::TypeHash(typeid(TEvent)); }
    bool HandlesEventType(const EventTypeProbe& probe) const override { return *probe.type == typeid(TEvent); }
    std::optional<Core::Task<>> Publish(const EventTypeProbe& probe, const std::shared_ptr<IEvent>& evt) override {
        if (!HandlesEventType(probe)) return std::nullopt;
        return subscriber(std::dynamic_pointer_cast<TEvent>(evt));
    }

private:
    EventHandler<TEvent> subscriber;
};

// An object subscriber: handles every E of the IEventSubscriber<E> interfaces its runtime class implements, and
// every type derived from one of them.
class ComplexSubscriberDescriptor final : public ISubscriberDescriptor {
public:
    explicit ComplexSubscriberDescriptor(Core::Object subscriber);

    bool Equals(const ISubscriberDescriptor& other) const override {
        auto* same = dynamic_cast<const ComplexSubscriberDescriptor*>(&other);
        return same != nullptr && same->subscriber == subscriber;
    }
    int GetHashCode() const override { return Detail::PointerHash(subscriber.Identity()); }
    bool HandlesEventType(const EventTypeProbe& probe) const override { return Find(probe) != nullptr; }
    // An unhandled type logs the engine warning "Failed to pass an event of type ..." and gives absent.
    std::optional<Core::Task<>> Publish(const EventTypeProbe& probe, const std::shared_ptr<IEvent>& evt) override;

private:
    // The exact type when handled, else the first handled base.
    const Detail::EventDelivery* Find(const EventTypeProbe& probe) const;

    Core::Object subscriber;
    std::vector<Detail::EventDelivery> deliveries;  // in the order of the class's interfaces
};

}  // namespace Modules::General::Ioc

namespace Modules::General::Ioc {

template <class T>
SubscriptionTokenPtr ISubscribersCollection::AddSubscriber(std::shared_ptr<IEventSubscriber<T>> subscriber) {
    if (!subscriber) return nullptr;
    return AddDescriptor(std::make_shared<SimpleSubscriberDescriptor<T>>(std::move(subscriber)));
}
template <class T>
SubscriptionTokenPtr ISubscribersCollection::AddSubscriber(EventHandler<T> function) {
    if (!function) return nullptr;
    return AddDescriptor(std::make_shared<DelegateSubscriberDescriptor<T>>(std::move(function)));
}
inline SubscriptionTokenPtr ISubscribersCollection::AddSubscriber(Core::Object subscriber) {
    if (!subscriber) return nullptr;
    return AddDescriptor(std::make_shared<ComplexSubscriberDescriptor>(std::move(subscriber)));
}
template <class T>
bool ISubscribersCollection::RemoveSubscriber(std::shared_ptr<IEventSubscriber<T>> subscriber) {
    if (!subscriber) return false;
    return RemoveDescriptor(std::make_shared<SimpleSubscriberDescriptor<T>>(std::move(subscriber)));
}
template <class T>
bool ISubscribersCollection::RemoveSubscriber(EventHandler<T> function) {
    if (!function) return false;
    return RemoveDescriptor(std::make_shared<DelegateSubscriberDescriptor<T>>(std::move(function)));
}
inline bool ISubscribersCollection::RemoveSubscriber(Core::Object subscriber) {
    if (!subscriber) return false;
    return RemoveDescriptor(std::make_shared<ComplexSubscriberDescriptor>(std::move(subscriber)));
}

template <class T>
Core::Task<> IEventAggregator::PublishEventAsync(std::shared_ptr<T> evt) {
    static_assert(std::is_base_of_v<IEvent, T>, "Event types derive from IEvent.");
    if (!evt) return Core::CompletedTask();
    return Publish(EventTypeProbe::Of<T>(), std::static_pointer_cast<IEvent>(evt));
}

}  // namespace Modules::General::Ioc
