// The program-wide event bus: one EventAggregator, made on first use, reached statically.
#pragma once

#include <memory>

#include "core/events/Delegate.h"
#include "framework/helpers/EventAggregator.h"

namespace Modules::General::Ioc {

class EventDispatcher {
public:
    EventDispatcher() = delete;

    static std::shared_ptr<EventAggregator> Aggregator();

    // Publishes and drops the task, so a handler's failed task goes unobserved; a synchronous throw still
    // reaches the caller.
    template <class T>
    static void Dispatch(std::shared_ptr<T> evt) {
        (void)Aggregator()->PublishEventAsync(std::move(evt));
    }
    // The same function subscribed again is the same subscription.
    template <class T>
    static SubscriptionTokenPtr Subscribe(EventHandler<T> function) {
        return Aggregator()->AddSubscriber<T>(std::move(function));
    }
    // Each call wraps the callback in a new function, so every call is a subscription of its own, removable only
    // by its token.
    template <class T>
    static SubscriptionTokenPtr Subscribe(Core::Delegate<void(std::shared_ptr<T>)> callback) {
        if (!callback) return nullptr;
        EventHandler<T> wrapper([callback](std::shared_ptr<T> evt) {
            callback(std::move(evt));
            return Core::CompletedTask();
        });
        return Aggregator()->AddSubscriber<T>(std::move(wrapper));
    }
    static void Unsubscribe(const SubscriptionTokenPtr& token) { (void)Aggregator()->RemoveSubscriber(token); }

    // Test-only: a fresh aggregator.
    static void ResetForTests();
};

}  // namespace Modules::General::Ioc
