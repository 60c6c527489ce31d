// A first-in first-out list of assets; ready when its first entry has loaded.
#pragma once

#include <memory>
#include <vector>

#include "framework/storage/Asset.h"

namespace Modules::General {

class AssetQueue {
public:
    AssetQueue() = default;
    // A negative capacity throws ArgumentOutOfRangeException("capacity").
    explicit AssetQueue(int capacity);

    int Count() const { return static_cast<int>(queue.size()); }
    bool IsEmpty() const { return queue.empty(); }
    // At least one entry, and the first one loaded.
    bool IsReady() const { return !queue.empty() && queue.front() && queue.front()->IsLoaded(); }
    void Clear() { queue.clear(); }
    void Enqueue(std::shared_ptr<Asset> asset) { queue.push_back(std::move(asset)); }
    // The first entry; an empty queue throws the list's ArgumentOutOfRangeException("index").
    std::shared_ptr<Asset> Dequeue();

private:
    std::vector<std::shared_ptr<Asset>> queue;
};

}  // namespace Modules::General
