// A first-in first-out list of assets.
#include "framework/storage/AssetQueue.h"

#include "core/errors/Exception.h"
#include "framework/helpers/ListExtensions.h"

namespace Modules::General {

// Capacity only reserves room, so the queue starts empty and can outgrow it; the sign check must
// precede the cast, which would turn -1 into a huge size.
AssetQueue::AssetQueue(int capacity) {
    if (capacity < 0) {
        throw Core::ArgumentOutOfRangeException("capacity", "Non-negative number required.");
    }
    queue.reserve(static_cast<std::size_t>(capacity));
}

std::shared_ptr<Asset> AssetQueue::Dequeue() { return ListExtensions::Dequeue(queue); }

}  // namespace Modules::General
