// Internal: the critically damped spring shared by the vector SmoothDamp overloads (not part of the engine API).
#pragma once

#include "engine/math/Mathf.h"

namespace Engine::Detail {

// V needs +, -, * float, sqrMagnitude() and a static Dot and ClampMagnitude.
template <typename V>
V SmoothDampVector(V current, V target, V& currentVelocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    V change = current - target;
    V originalTarget = target;
    change = V::ClampMagnitude(change, maxSpeed * smoothTime);
    target = current - change;
    V temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * decay;
    V output = target + (change + temp) * decay;
    // Never overshoot the target.
    if (V::Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = V{};
    }
    return output;
}

}  // namespace Engine::Detail
