// Rounding as the design's runtime does it: Math.Round (halves to even) and Convert.ToInt32/ToInt64 of a double.
#pragma once

#include <cstdint>

namespace Core {

// Math.Round(value): nearest integer, halves to the even one (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -2.5 -> -2). The sign
// of zero is kept (-0.4 -> -0); NaN and infinities come back unchanged. Independent of the FPU rounding mode.
double RoundHalfToEven(double value);

// Math.Round(value, digits): multiplies by 10^digits, rounds half to even, divides back, exactly as the runtime
// does, so the result follows the double product: 0.285 -> 0.28 (28.499999999999996), 2.675 -> 2.68 (the product
// is exactly 267.5), 0.125 -> 0.12. Values of 1e16 or more are returned unchanged. digits outside 0..15 throws
// ArgumentOutOfRangeException on "digits" with "Rounding digits must be between 0 and 15, inclusive.".
double RoundHalfToEven(double value, int digits);

// MathF.Round for float, the same rules in single precision (digits 0..6, limit 1e8).
float RoundHalfToEven(float value);
float RoundHalfToEven(float value, int digits);

// Convert.ToInt32(double): halves to even; NaN or outside Int32 throws OverflowException
// "Value was either too large or too small for an Int32.".
int32_t ConvertToInt32(double value);

// Convert.ToInt64(double): halves to even; NaN or outside Int64 throws OverflowException
// "Arithmetic operation resulted in an overflow.".
int64_t ConvertToInt64(double value);

}  // namespace Core
