// The four roots of a monic quartic by Ferrari's method; complex roots come back as NaN.
#pragma once

#include <vector>

#include "engine/objects/SceneComponent.h"

namespace Modules::General {

class QuadraticFunction : public Engine::SceneComponent {
public:
    // Roots of x^4 + b x^3 + c x^2 + d x + e = 0 (a is ignored), always four entries, in the order of the two
    // factor quadratics: (g + s +- r1) / 2, then (g - s +- r2) / 2. When the depressed quartic has no linear term
    // it is solved as a biquadratic, giving pairs symmetric about -b/4: x^4 - 5x^2 + 4 gives 2, -2, 1, -1, and
    // x^4 - 2x^3 - 13x^2 + 14x + 24 gives 4, -3, 2, -1. A root that is not real is NaN.
    static std::vector<float> Solutions(float a, float b, float c, float d, float e);
};

}  // namespace Modules::General
