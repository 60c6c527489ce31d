// Cubic roots in single precision; the constants are the float values the formulas are tuned to.
#include "framework/helpers/CubicFunction.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Modules::General {

std::vector<float> CubicFunction::Solutions(float a, float b, float c, float d) {
    using Engine::Mathf;
    const float B = b / a;
    const float C = c / a;
    const float D = d / a;
    const float Q = (B * B - 3.0f * C) / 9.0f;
    const float R = (2.0f * Mathf::Pow(B, 3.0f) - 9.0f * B * C + 27.0f * D) / 54.0f;
    const float Q3 = Mathf::Pow(Q, 3.0f);
    const float thirdOfB = B / 3.0f;
    // A pass here means Q is positive and R / sqrt(Q3) lies between -1 and 1, so the square roots
    // and Acos are defined. For (1, -6, 11, -6), R is 0 and Q is 1/3.
    if (R * R < Q3) {
        constexpr float twoPiOverThree = 2.0943952f;
        const float theta = Mathf::Acos(R / Mathf::Sqrt(Q3)) / 3.0f;
        const float scale = -2.0f * Mathf::Sqrt(Q);
        return {scale * Mathf::Cos(theta) - thirdOfB, scale * Mathf::Cos(theta + twoPiOverThree) - thirdOfB,
                scale * Mathf::Cos(theta - twoPiOverThree) - thirdOfB};
    }
    const float sign = R >= 0.0f ? 1.0f : -1.0f;
    // The root is taken of a non-negative number because Pow with a fractional exponent gives NaN
    // for a negative base; the sign is put back outside.
    const float A = -sign * Mathf::Pow(std::fabs(R) + Mathf::Sqrt(R * R - Q3), 0.33333334f);
    // A is zero when Q and R both are, as for (1, -3, 3, -1), where Q / A would be 0 / 0; the root
    // is then -B / 3 = 1.
    const float secondTerm = A == 0.0f ? 0.0f : Q / A;
    std::vector<float> roots{A + secondTerm - thirdOfB};
    if (A > 0.0f && A == secondTerm) roots.push_back(-A - thirdOfB);
    return roots;
}

}  // namespace Modules::General
