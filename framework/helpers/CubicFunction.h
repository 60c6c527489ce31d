// Closed-form real roots of a cubic polynomial (trigonometric form for three real roots, Cardano otherwise).
#pragma once

#include <vector>

#include "engine/objects/SceneComponent.h"

namespace Modules::General {

class CubicFunction : public Engine::SceneComponent {
public:
    // Real roots of a x^3 + b x^2 + c x + d = 0, single precision. Three real roots come in the trigonometric
    // order (theta, theta + 2pi/3, theta - 2pi/3): (1, -6, 11, -6) gives 1, 3, 2. Otherwise one root, followed by
    // a second one only when Cardano's two terms are exactly equal and positive. a = 0 is not checked and gives
    // infinities or NaN.
    static std::vector<float> Solutions(float a, float b, float c, float d);
};

}  // namespace Modules::General
