// Decimal truncation in single precision, with the out-of-range case made an error rather than undefined.
#include "framework/helpers/NumericExtension.h"

#include <cmath>
#include <cstdint>

#include "core/errors/Exception.h"
#include "engine/math/Mathf.h"

namespace Modules::General::NumericExtension {

float Cut(float value, int tail) {
    const float p = Engine::Mathf::Pow(10.0f, static_cast<float>(tail));
    const float scaled = value * p;
    // -2^31 and 2^31 are exact floats; truncation fits an int exactly inside [-2^31, 2^31), and NaN fails both tests.
    if (!(scaled >= -2147483648.0f && scaled < 2147483648.0f)) throw Core::OverflowException();
    return static_cast<float>(static_cast<int32_t>(scaled)) / p;
}

}  // namespace Modules::General::NumericExtension
