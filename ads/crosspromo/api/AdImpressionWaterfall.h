// Rotates through promoted apps in queue order, skipping the ones already installed on the device.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/crosspromo/CrossPromoUtils.h"
#include "ads/crosspromo/api/IAdImpressionQueue.h"

namespace CrossPromo::ApiClient {

template <class T>
class AdImpressionWaterfall final : public IAdImpressionQueue<T> {
public:
    using InstalledCheck = std::function<bool(const std::string& appId)>;

    explicit AdImpressionWaterfall(std::vector<std::shared_ptr<T>> items,
                                   InstalledCheck isInstalled = &CrossPromoUtils::IsApplicationInstalled)
        : queue(std::move(items)), isInstalled(std::move(isInstalled)) {}

    int Count() const override { return static_cast<int>(queue.size()); }
    const std::vector<std::shared_ptr<T>>& Queue() const override { return queue; }
    int CurrentIndex() const { return currentIndex; }  // the position handed out last; -1 before the first

    // Asks the device at every look, so an app installed or removed while the game runs counts at its next turn.
    std::shared_ptr<T> GetNextItem() override {
        if (queue.empty()) return nullptr;
        const int count = Count();
        for (int looked = 0; looked < count; ++looked) {
            currentIndex = (currentIndex + 1) % count;
            const std::shared_ptr<T>& item = queue[static_cast<std::size_t>(currentIndex)];
            const std::string appId = item->AppId().value_or("");
            if (appId.empty() || !isInstalled(appId)) return item;
        }
        currentIndex = -1;
        return nullptr;
    }

    // -1 stays -1 (C++ remainder keeps the sign); an empty new list leaves the index alone.
    void RefreshQueue(const IAdImpressionQueue<T>& other) override {
        queue = other.Queue();
        if (!queue.empty()) currentIndex %= Count();
    }

private:
    std::vector<std::shared_ptr<T>> queue;
    InstalledCheck isInstalled;
    int currentIndex = -1;
};

}  // namespace CrossPromo::ApiClient
