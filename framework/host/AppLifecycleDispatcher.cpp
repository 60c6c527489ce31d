// Sorting, walking and deferred changes of the lifecycle dispatcher.
#include "framework/host/AppLifecycleDispatcher.h"

#include <algorithm>

namespace Modules::Quarrin::Host {

// Holds the registered lifecycle handlers and walks them in sorted order, forward or backward,
// applying a caller-supplied step to each. While a walk runs, isInProgress diverts additions and
// removals into two queues, so the list being indexed does not change under the loop. When the
// walk completes, the flag is cleared and the queues are replayed through the ordinary Add and
// Remove. Uniqueness goes by handler, not by descriptor: a second descriptor for a registered
// handler is dropped, even with another layer or order.
void AppLifecycleDispatcher::Add(const AppLifecycleHandlerDescriptorPtr& descriptor) {
    if (!descriptor) return;
    if (isInProgress) {
        descriptorsToAdd.push_back(descriptor);
        return;
    }
    if (Contains(descriptor->Handler())) return;
    descriptors.push_back(descriptor);
    isSorted = false;
}

void AppLifecycleDispatcher::Remove(const AppLifecycleHandlerDescriptorPtr& descriptor) {
    if (!descriptor) return;
    if (isInProgress) {
        descriptorsToRemove.push_back(descriptor);
        return;
    }
    auto found = std::find(descriptors.begin(), descriptors.end(), descriptor);
    if (found == descriptors.end()) return;
    descriptors.erase(found);
    isSorted = false;
}

void AppLifecycleDispatcher::Remove(const std::shared_ptr<IAppLifecycleHandler>& handler) {
    AppLifecycleHandlerDescriptorPtr descriptor;
    // Goes through the descriptor overload, so a removal during a walk is queued as well.
    if (TryGetDescriptor(handler, descriptor)) Remove(descriptor);
}

bool AppLifecycleDispatcher::Contains(const AppLifecycleHandlerDescriptorPtr& descriptor) const {
    return descriptor && std::find(descriptors.begin(), descriptors.end(), descriptor) != descriptors.end();
}

bool AppLifecycleDispatcher::Contains(const std::shared_ptr<IAppLifecycleHandler>& handler) const {
    AppLifecycleHandlerDescriptorPtr ignored;
    return TryGetDescriptor(handler, ignored);
}

bool AppLifecycleDispatcher::TryGetDescriptor(const std::shared_ptr<IAppLifecycleHandler>& handler,
                                              AppLifecycleHandlerDescriptorPtr& descriptor) const {
    // Cleared first, so a failed lookup does not leave the caller with an old descriptor.
    descriptor.reset();
    if (!handler) return false;
    for (const auto& candidate : descriptors) {
        if (candidate->Handler() == handler) {
            descriptor = candidate;
            return true;
        }
    }
    return false;
}

void AppLifecycleDispatcher::SortIfNeeded() {
    if (isSorted) return;
    // Layer decides first, then order: (Application, 0), (Internal, 5), (Application, -1) becomes
    // (Internal, 5), (Application, -1), (Application, 0). Equal pairs keep their registration
    // order.
    std::stable_sort(descriptors.begin(), descriptors.end(), [](const auto& a, const auto& b) {
        if (a->Layer() != b->Layer()) return static_cast<int>(a->Layer()) > static_cast<int>(b->Layer());
        return a->Order() < b->Order();
    });
    isSorted = true;
}

// Needs isInProgress to be false already; otherwise Remove and Add would put every request back
// into the queues. Removals go first, so a handler removed and added again in one walk passes the
// duplicate check and ends up registered.
void AppLifecycleDispatcher::ApplyQueued() {
    auto removals = std::move(descriptorsToRemove);
    auto additions = std::move(descriptorsToAdd);
    descriptorsToRemove.clear();
    descriptorsToAdd.clear();
    for (const auto& descriptor : removals) Remove(descriptor);
    for (const auto& descriptor : additions) Add(descriptor);
}

void AppLifecycleDispatcher::DispatchForward(const std::function<void(IAppLifecycleHandler&)>& step) {
    isInProgress = true;
    SortIfNeeded();
    // A handler removed earlier in this walk is still called, since its removal is only queued.
    for (std::size_t index = 0; index < descriptors.size(); ++index) step(*descriptors[index]->Handler());
    isInProgress = false;
    ApplyQueued();
}

void AppLifecycleDispatcher::DispatchBackward(const std::function<void(IAppLifecycleHandler&)>& step) {
    isInProgress = true;
    SortIfNeeded();
    // The test compares before decrementing: with 3 descriptors the indexes are 2, 1, 0, and with
    // none the body does not run, although the index is unsigned.
    for (std::size_t index = descriptors.size(); index-- > 0;) step(*descriptors[index]->Handler());
    isInProgress = false;
    ApplyQueued();
}

// The handler must not be none, because a walk dereferences it.
AppLifecycleHandlerDescriptorPtr AppLifecycleDispatcherExtensions::Add(IAppLifecycleDispatcher& dispatcher,
                                                                       std::shared_ptr<IAppLifecycleHandler> handler,
                                                                       AppHostLayer layer, int order) {
    auto descriptor = std::make_shared<AppLifecycleHandlerDescriptor>(std::move(handler), layer, order);
    dispatcher.Add(descriptor);
    return descriptor;
}

}  // namespace Modules::Quarrin::Host
