// A countdown ticked by its owner; its callback runs once when the time runs out.
#pragma once

#include <cmath>
#include <functional>
#include <utility>

namespace Modules::Advertising {

class SimpleTimer {
public:
    float RemainingTime() const { return remainingTime; }

    // A duration of about 0 runs the callback at once.
    void ResetTimer(float duration, std::function<void()> callback) {
        remainingTime = duration;
        completeCallback = std::move(callback);
        if (std::fabs(duration) < 1e-6f && completeCallback) completeCallback();
    }

    // Does nothing once the time has run out. Reaching exactly 0 counts as running out, so frames that add up
    // to the duration complete it.
    void CustomUpdate(float delta) {
        if (remainingTime <= 0.0f) return;
        remainingTime -= delta;
        if (remainingTime <= 0.0f) {
            remainingTime = 0.0f;
            if (completeCallback) completeCallback();
        }
    }

private:
    float remainingTime = 0.0f;
    std::function<void()> completeCallback;
};

}  // namespace Modules::Advertising
