// The event bus's set of descriptors, its publication and its scopes.
#include "framework/helpers/EventAggregator.h"

#include <algorithm>

#include "core/tasks/WhenAll.h"

namespace Modules::General::Ioc {

namespace {
// Identity comes first because it also settles tokens that are not descriptors, for which Equals
// is not available. Two different tokens match only if both are descriptors and equal.
bool SameDescriptor(const ISubscriptionToken* a, const ISubscriptionToken* b) {
    if (a == b) return true;
    auto* left = dynamic_cast<const ISubscriberDescriptor*>(a);
    auto* right = dynamic_cast<const ISubscriberDescriptor*>(b);
    return left != nullptr && right != nullptr && left->Equals(*right);
}
}  // namespace

Core::Task<> EventAggregator::Publish(const EventTypeProbe& probe, const std::shared_ptr<IEvent>& evt) {
    if (!evt) return Core::CompletedTask();
    std::vector<Core::Task<>> tasks;
    {
        std::lock_guard lock(lockobj);
        // The copied pointers keep each descriptor alive and the loop valid while handlers change
        // the set. If the first handler removes the second one's subscription, the second is still
        // called this time.
        std::vector<SubscriberDescriptorPtr> matching;
        for (const auto& descriptor : subscribers) {
            if (descriptor->HandlesEventType(probe)) matching.push_back(descriptor);
        }
        for (const auto& descriptor : matching) {
            // An empty result means the descriptor did not take the event, and it adds nothing to
            // wait for.
            if (auto task = descriptor->Publish(probe, evt)) tasks.push_back(std::move(*task));
        }
    }
    if (tasks.empty()) return Core::CompletedTask();
    // Reached after the lock is released, so handler tasks that are still running do not block
    // other threads from subscribing or publishing.
    return Core::WhenAll(tasks);
}

std::shared_ptr<IEventAggregatorScope> EventAggregator::CreateScope() {
    // Throws std::bad_weak_ptr if this aggregator is not owned by a shared_ptr.
    return std::make_shared<Scope>(shared_from_this());
}

SubscriptionTokenPtr EventAggregator::AddDescriptor(SubscriberDescriptorPtr descriptor) {
    if (!descriptor) return nullptr;
    std::lock_guard lock(lockobj);
    bool present = std::any_of(subscribers.begin(), subscribers.end(),
                               [&](const SubscriberDescriptorPtr& existing) { return existing->Equals(*descriptor); });
    if (!present) {
        subscribers.push_back(descriptor);
        // Updated under the lock together with the set, so SubscribersCount can read it without
        // locking. Relaxed order is enough because no other data is read on the strength of this
        // number.
        count.store(static_cast<int>(subscribers.size()), std::memory_order_relaxed);
    }
    return descriptor;
}

// The caller must hold lockobj. Matching goes by Equals, so the probe may be a fresh descriptor
// that was never stored. Removing the first match is enough, as AddDescriptor keeps equal ones
// out.
bool EventAggregator::RemoveLocked(const ISubscriberDescriptor& probe) {
    auto it = std::find_if(subscribers.begin(), subscribers.end(),
                           [&](const SubscriberDescriptorPtr& existing) { return existing->Equals(probe); });
    if (it == subscribers.end()) return false;
    subscribers.erase(it);
    count.store(static_cast<int>(subscribers.size()), std::memory_order_relaxed);
    return true;
}

bool EventAggregator::RemoveSubscriber(const SubscriptionTokenPtr& token) {
    // An absent token casts to null as well, so both cases end in the same false.
    auto descriptor = std::dynamic_pointer_cast<ISubscriberDescriptor>(token);
    if (!descriptor) return false;
    std::lock_guard lock(lockobj);
    return RemoveLocked(*descriptor);
}

bool EventAggregator::RemoveDescriptor(const SubscriberDescriptorPtr& probe) {
    return RemoveSubscriberInternal(probe) != nullptr;
}

SubscriberDescriptorPtr EventAggregator::RemoveSubscriberInternal(const SubscriberDescriptorPtr& probe) {
    if (!probe) return nullptr;
    std::lock_guard lock(lockobj);
    // Hands back the probe, not the stored descriptor; the two are equal but may be different
    // objects.
    return RemoveLocked(*probe) ? probe : nullptr;
}

void EventAggregator::RemoveSubscribersImplementation(const std::vector<SubscriptionTokenPtr>& tokens) {
    // One lock covers the whole group, so a publication on another thread sees either all of these
    // subscriptions or none of them.
    std::lock_guard lock(lockobj);
    for (const auto& token : tokens) {
        // Absent tokens and subscriptions already removed elsewhere are passed over without an
        // error.
        if (auto* descriptor = dynamic_cast<const ISubscriberDescriptor*>(token.get())) RemoveLocked(*descriptor);
    }
}

std::vector<SubscriberDescriptorPtr> EventAggregator::GetSubscriberDescriptors() const {
    std::lock_guard lock(lockobj);
    // The copy is made under the lock, so the caller can walk it while the set changes.
    return subscribers;
}

// ---- Scope ----

int EventAggregator::Scope::SubscribersCount() const {
    std::lock_guard lock(lockobj);
    return static_cast<int>(tokens.size());
}

SubscriptionTokenPtr EventAggregator::Scope::AddDescriptor(SubscriberDescriptorPtr descriptor) {
    SubscriptionTokenPtr token = eventAggregator->AddDescriptor(std::move(descriptor));
    if (token) {
        // Taken only after the aggregator's call has returned, which keeps the two locks from
        // being nested.
        std::lock_guard lock(lockobj);
        bool present = std::any_of(tokens.begin(), tokens.end(), [&](const SubscriptionTokenPtr& existing) {
            return SameDescriptor(existing.get(), token.get());
        });
        if (!present) tokens.push_back(token);
    }
    return token;
}

void EventAggregator::Scope::ForgetToken(const ISubscriptionToken* token) {
    std::lock_guard lock(lockobj);
    auto it = std::find_if(tokens.begin(), tokens.end(),
                           [&](const SubscriptionTokenPtr& existing) { return SameDescriptor(existing.get(), token); });
    if (it != tokens.end()) tokens.erase(it);
}

bool EventAggregator::Scope::RemoveSubscriber(const SubscriptionTokenPtr& token) {
    bool removed = eventAggregator->RemoveSubscriber(token);
    // Forgotten even when the aggregator had nothing to remove, for example after the subscription
    // was removed directly on the aggregator.
    if (token) ForgetToken(token.get());
    return removed;
}

bool EventAggregator::Scope::RemoveDescriptor(const SubscriberDescriptorPtr& probe) {
    SubscriberDescriptorPtr removed = eventAggregator->RemoveSubscriberInternal(probe);
    if (!removed) return false;
    // The probe may be a different object from the recorded token, so ForgetToken has to compare
    // by equality and not just by address.
    ForgetToken(removed.get());
    return true;
}

void EventAggregator::Scope::Dispose() {
    std::vector<SubscriptionTokenPtr> taken;
    {
        std::lock_guard lock(lockobj);
        // Leaves the scope with an empty list, so a second Dispose does nothing and tokens
        // recorded from now on belong to the next one. The removal below then runs without this
        // lock.
        taken.swap(tokens);
    }
    if (!taken.empty()) eventAggregator->RemoveSubscribersImplementation(taken);
}

}  // namespace Modules::General::Ioc
