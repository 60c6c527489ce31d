// A service class's place in the start-up queue: its order and the interface it is registered under.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "core/types/TypeOf.h"

namespace Modules::General::InitializationQueue {

struct InitQueueServiceAttribute {
    explicit InitQueueServiceAttribute(int order) : Order(order) {}
    InitQueueServiceAttribute(int order, const Core::Type* bindTo, std::vector<const Core::Type*> dependencies = {})
        : Order(order), BindTo(bindTo), Dependencies(std::move(dependencies)) {
        Dependencies.erase(std::remove(Dependencies.begin(), Dependencies.end(), nullptr), Dependencies.end());
    }

    int Order = 0;                                // ascending start order
    const Core::Type* BindTo = nullptr;           // none: started but not registered
    std::vector<const Core::Type*> Dependencies;  // informative only; the queue never reads it
};

}  // namespace Modules::General::InitializationQueue
