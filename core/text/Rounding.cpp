// Halves-to-even rounding without touching the floating-point environment, so results never depend on fesetround.
#include "core/text/Rounding.h"

#include <cmath>

#include "core/errors/Exception.h"

namespace Core {

namespace {

// Works from the floor and the distance above it, for negatives too: -2.5 has floor -3 and
// fraction 0.5, and since -3 is odd the result is -2.
template <typename F>
F RoundToEven(F value) {
    if (!std::isfinite(value)) return value;
    // From 2^52 (2^23 for float) on every value is already an integer.
    constexpr F integralFrom = sizeof(F) == sizeof(double) ? F(4503599627370496.0) : F(8388608.0f);
    if (std::fabs(value) >= integralFrom) return value;
    const F floor = std::floor(value);
    const F fraction = value - floor;  // exact below 2^52
    F result = floor;
    if (fraction > F(0.5)) {
        result = floor + 1;
    } else if (fraction == F(0.5)) {
        result = std::fmod(floor, F(2)) == 0 ? floor : floor + 1;
    }
    // Restores the sign of a zero result: -0.4 has floor -1 and fraction 0.6, so the sum is +0 and
    // becomes -0.
    return std::copysign(result, value);
}

// Indexed directly by digits, so the table sizes must match the range checks in RoundHalfToEven: 0
// to 15 here, 0 to 6 for float.
constexpr double POWERS_OF_TEN[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr float POWERS_OF_TEN_F[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f};

}  // namespace

double RoundHalfToEven(double value) { return RoundToEven(value); }

float RoundHalfToEven(float value) { return RoundToEven(value); }

double RoundHalfToEven(double value, int digits) {
    if (digits < 0 || digits > 15) {
        throw ArgumentOutOfRangeException("digits", "Rounding digits must be between 0 and 15, inclusive.");
    }
    // NaN and infinities fail this test and are returned as they are.
    if (std::fabs(value) < 1e16) {
        const double power = POWERS_OF_TEN[digits];
        value = RoundToEven(value * power) / power;
    }
    return value;
}

float RoundHalfToEven(float value, int digits) {
    if (digits < 0 || digits > 6) {
        throw ArgumentOutOfRangeException("digits", "Rounding digits must be between 0 and 6, inclusive.");
    }
    if (std::fabs(value) < 1e8f) {
        const float power = POWERS_OF_TEN_F[digits];
        value = RoundToEven(value * power) / power;
    }
    return value;
}

// The range is tested before the cast, because casting an out-of-range double is undefined.
// 2147483647.5 is excluded since it would round to the even 2147483648.
int32_t ConvertToInt32(double value) {
    // The bounds are the runtime's: anything that rounds into range is accepted, NaN fails both tests.
    if (value >= -2147483648.5 && value < 2147483647.5) return static_cast<int32_t>(RoundToEven(value));
    throw OverflowException("Value was either too large or too small for an Int32.");
}

int64_t ConvertToInt64(double value) {
    const double rounded = RoundToEven(value);
    // The upper bound is exclusive because 2^63 is exact as a double while INT64_MAX is not. NaN
    // fails both comparisons and so throws.
    if (rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0) return static_cast<int64_t>(rounded);
    throw OverflowException();
}

}  // namespace Core
