// The module's cancellation source: an ordinary source under the module's own name.
#pragma once

#include <chrono>

#include "core/tasks/CancellationToken.h"

namespace CrossPromo {

class EngineCancellationTokenSource : public Core::CancellationTokenSource {
public:
    EngineCancellationTokenSource() = default;
    explicit EngineCancellationTokenSource(int millisecondsDelay) : Core::CancellationTokenSource(millisecondsDelay) {}
    explicit EngineCancellationTokenSource(std::chrono::milliseconds delay)
        : Core::CancellationTokenSource(static_cast<int>(delay.count())) {}
};

}  // namespace CrossPromo
