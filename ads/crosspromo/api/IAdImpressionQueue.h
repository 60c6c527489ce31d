// The rotating queue of promoted apps an ad source takes its next ad from.
#pragma once

#include <memory>
#include <vector>

namespace CrossPromo::ApiClient {

template <class T>
class IAdImpressionQueue {
public:
    virtual ~IAdImpressionQueue() = default;
    virtual int Count() const = 0;
    virtual const std::vector<std::shared_ptr<T>>& Queue() const = 0;
    // The next app in turn that is not installed on the device; null when there is none.
    virtual std::shared_ptr<T> GetNextItem() = 0;
    // Takes the other queue's apps and keeps the turn as near as the new length allows.
    virtual void RefreshQueue(const IAdImpressionQueue<T>& other) = 0;
};

}  // namespace CrossPromo::ApiClient
