// The four roots of a monic quartic by Ferrari's method; complex roots come back as NaN.
#pragma once

#include <vector>

#include "engine/objects/SceneComponent.h"

namespace Modules::General {

class QuadraticFunction : public Engine::SceneComponent {
public:
    // Roots of x^4 + b x^3 + c x^2 + d x + e = 0 (a is ignored), always four entries, in the order of the two
    // factor quadratics: (g + s +- r1) / 2, then (g - s +- r2) / 2. A biquadratic (b = d = 0) gives +-pairs:
    // x^4 - 5x^2 + 4 gives 2, -2, 1, -1. A root that is not real is NaN.
    static std::vector<float> Solutions(float a, float b, float c, float d, float e);
};

}  // namespace Modules::General
