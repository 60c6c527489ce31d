// The in-process event bus: a set of subscriber descriptors, and scopes that drop a group of them together.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/helpers/EventAggregatorInterfaces.h"
#include "framework/helpers/SubscriberDescriptors.h"

namespace Modules::General::Ioc {

// Any thread may publish, subscribe or unsubscribe. A publication holds the (re-entrant) lock while it calls
// every matching subscriber synchronously on the publishing thread; it calls a snapshot, so a handler that
// subscribes or unsubscribes changes only the next publication. Equal descriptors are one subscription.
// Hold aggregators in a shared_ptr: scopes keep theirs alive.
class EventAggregator final : public IEventAggregator, public std::enable_shared_from_this<EventAggregator> {
public:
    class Scope;

    using ISubscribersCollection::AddSubscriber;
    using ISubscribersCollection::RemoveSubscriber;

    // A synchronous throw from a handler ends the publication there and reaches the caller; a failed handler task
    // fails the returned task.
    Core::Task<> Publish(const EventTypeProbe& probe, const std::shared_ptr<IEvent>& evt) override;
    std::shared_ptr<IEventAggregatorScope> CreateScope() override;

    int SubscribersCount() const override { return count.load(std::memory_order_relaxed); }
    // The new descriptor is the token even when an equal one was already there (the set then stays as it was).
    SubscriptionTokenPtr AddDescriptor(SubscriberDescriptorPtr descriptor) override;
    // False for an absent token or one that is not a descriptor.
    bool RemoveSubscriber(const SubscriptionTokenPtr& token) override;
    bool RemoveDescriptor(const SubscriberDescriptorPtr& probe) override;

    // RemoveDescriptor for scopes: the probe when an equal descriptor was removed, else null.
    SubscriberDescriptorPtr RemoveSubscriberInternal(const SubscriberDescriptorPtr& probe);
    // Removes every token that is a descriptor, under the lock.
    void RemoveSubscribersImplementation(const std::vector<SubscriptionTokenPtr>& tokens);

    std::vector<SubscriberDescriptorPtr> GetSubscriberDescriptors() const;

private:
    bool RemoveLocked(const ISubscriberDescriptor& probe);

    mutable std::recursive_mutex lockobj;
    std::vector<SubscriberDescriptorPtr> subscribers;  // no two equal; order is not part of the contract
    std::atomic<int> count{0};
};

// Records the tokens added through it. Its lock is never held while the aggregator's is taken, so a handler
// subscribing through a scope cannot deadlock with another thread disposing that scope.
class EventAggregator::Scope final : public IEventAggregatorScope {
public:
    explicit Scope(std::shared_ptr<EventAggregator> eventAggregator) : eventAggregator(std::move(eventAggregator)) {}

    using ISubscribersCollection::AddSubscriber;
    using ISubscribersCollection::RemoveSubscriber;

    // The number of tokens recorded by this scope.
    int SubscribersCount() const override;
    SubscriptionTokenPtr AddDescriptor(SubscriberDescriptorPtr descriptor) override;
    bool RemoveSubscriber(const SubscriptionTokenPtr& token) override;
    bool RemoveDescriptor(const SubscriberDescriptorPtr& probe) override;
    // Removes exactly the subscriptions added through this scope; the scope stays usable.
    void Dispose() override;

private:
    void ForgetToken(const ISubscriptionToken* token);

    std::shared_ptr<EventAggregator> eventAggregator;
    mutable std::mutex lockobj;
    std::vector<SubscriptionTokenPtr> tokens;
};

}  // namespace Modules::General::Ioc
