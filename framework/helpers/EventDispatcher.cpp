// The program-wide aggregator's storage.
#include "framework/helpers/EventDispatcher.h"

#include <mutex>

namespace Modules::General::Ioc {

namespace {
// Hands out one shared aggregator from a function-local static; the mutex guards the stored
// pointer, not what callers then do with the aggregator.
std::mutex& DispatcherLock() {
    static std::mutex lock;
    return lock;
}
std::shared_ptr<EventAggregator>& Stored() {
    static std::shared_ptr<EventAggregator> aggregator = std::make_shared<EventAggregator>();
    return aggregator;
}
}  // namespace

std::shared_ptr<EventAggregator> EventDispatcher::Aggregator() {
    std::lock_guard lock(DispatcherLock());
    return Stored();
}

void EventDispatcher::ResetForTests() {
    std::lock_guard lock(DispatcherLock());
    // Holders of the earlier pointer keep the old aggregator and its subscriptions.
    Stored() = std::make_shared<EventAggregator>();
}

}  // namespace Modules::General::Ioc
