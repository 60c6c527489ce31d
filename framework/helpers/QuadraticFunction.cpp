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
    const float w = Mathf::Sqrt(c * c - 4.0f * e);
    const float outer = Mathf::Sqrt((w - c) / 2.0f);
    const float inner = Mathf::Sqrt((-c - w) / 2.0f);
    return {outer, -outer, inner, -inner};
}

}  // namespace Modules::General
