// The program-wide event bus: one EventAggregator, made on first use, reached statically.
#pragma once

#include <memory>
#include <string>
#include <utility>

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

// Published by the advertising manager when a full-screen ad starts (muted) and ends; nothing in the game
// subscribes, its sound manager follows the manager's show and hide events instead.
class ChangeSoundStateEvent : public IEvent {
public:
    ChangeSoundStateEvent(bool isMuted, std::string reason) : isMuted(isMuted), reason(std::move(reason)) {}
    bool IsMuted() const { return isMuted; }
    const std::string& Reason() const { return reason; }

private:
    bool isMuted;
    std::string reason;
};

// The deletion of the player's personal data was detected; the module's default necessary-info object re-raises
// it, and nothing in this game publishes it.
class PrivacyPersonalDataDeletingDetected : public IEvent {};

}  // namespace Modules::General::Ioc
