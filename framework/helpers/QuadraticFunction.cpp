// Ferrari's quartic: one root of the resolvent cubic splits the quartic into two quadratics.
#include "framework/helpers/QuadraticFunction.h"

#include "engine/math/Mathf.h"
#include "framework/helpers/CubicFunction.h"

namespace Modules::General {

std::vector<float> QuadraticFunction::Solutions(float /*a*/, float b, float c, float d, float e) {
    using Engine::Mathf;
    const float q = b * b * b * 0.125f - 0.5f * b * c + d;
    if (q != 0.0f) {  // NaN goes this way too
        const float y = CubicFunction::Solutions(1.0f, -c, b * d - 4.0f * e, -(d * d + (b * b - 4.0f * c) * e))[0];
        const float g = -0.5f * b;
        const float h = 0.25f * b * b - c;
        const float k = 0.5f * b * b - c;
        const float m = 2.0f * q;
        const float s = Mathf::Sqrt(h + y);
        const float r1 = Mathf::Sqrt(k - y - m / s);
        const float r2 = Mathf::Sqrt(k - y + m / s);
        return {(g + s + r1) * 0.5f, (g + s - r1) * 0.5f, (g - s + r2) * 0.5f, (g - s - r2) * 0.5f};
    }
    // q is the linear coefficient of the quartic depressed by x = u - b/4, so u solves a biquadratic
    // u^4 + p u^2 + r = 0. With b = 0 this is the quartic itself (p = c, r = e).
    const float shift = -0.25f * b;
    const float p = c - 0.375f * b * b;
    const float r = -3.0f * b * b * b * b / 256.0f + b * b * c / 16.0f - 0.25f * b * d + e;
    const float w = Mathf::Sqrt(p * p - 4.0f * r);
    const float outer = Mathf::Sqrt((w - p) / 2.0f);
    const float inner = Mathf::Sqrt((-p - w) / 2.0f);
    return {outer + shift, -outer + shift, inner + shift, -inner + shift};
}

}  // namespace Modules::General
