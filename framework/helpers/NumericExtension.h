// Number helpers: ordered clamping, decimal truncation, parity.
#pragma once

#include <cstdint>

namespace Modules::General::NumericExtension {

// min when value < min, else max when value > max, else value (only < and > of T are used).
template <class T>
T Clamp(const T& value, const T& min, const T& max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

// Truncates toward zero to tail decimal places in single precision: (int)(value x 10^tail) / 10^tail.
// A scaled value outside the 32-bit range (or NaN) throws OverflowException instead of an undefined conversion.
float Cut(float value, int tail);

// The lowest bit decides, so negative numbers work too (-3 is odd).
constexpr bool IsEven(int32_t value) { return (value & 1) == 0; }
constexpr bool IsOdd(int32_t value) { return (value & 1) != 0; }

}  // namespace Modules::General::NumericExtension
