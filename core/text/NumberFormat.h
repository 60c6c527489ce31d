// Invariant-culture number text, as the design's runtime writes it (ToString and the standard numeric formats).
//
// Floating point follows the runtime's IEEE-correct rules (those of .NET Core 3.0 and later):
//  - No format, "G", "G0" and "R" give the shortest text that reads back to the same value. Fixed notation is used
//    while the decimal exponent fits in max(digit count, 17) digits for double (9 for float) and the value is at
//    least 1E-04; otherwise scientific with at least two exponent digits: 0.1 -> "0.1", 1e-5 -> "1E-05",
//    1e20 -> "1E+20", 1.0f/3 -> "0.33333334", 123456789.0f -> "123456790", 1e17 -> "1E+17". A text lying exactly
//    on the midpoint to a neighbouring value is never chosen: 123e20 -> "1.2300000000000001E+22".
//  - "G<n>" gives n significant digits, trailing zeros dropped, scientific when the exponent reaches n:
//    0.1 "G17" -> "0.10000000000000001".
//  - "F<n>", "N<n>", "P<n>", "C<n>", "E<n>" print the exact binary value correctly rounded to the requested digits,
//    ties to even: 2.5 "F0" -> "2", 0.125 "F2" -> "0.12", 0.35 "F1" -> "0.3" (0.35 is really 0.34999...).
//  - The sign follows the sign bit: -0.0 -> "-0", -0.001 "F2" -> "-0.00". NaN "NaN", infinities "Infinity" and
//    "-Infinity" whatever the format.
// Integers: "G"/"D<n>" decimal (zero-padded to n), "X<n>"/"x<n>" two's-complement hex of the type's width,
// "B<n>" binary, "N", "F", "E", "P", "C" as for floating point ("R" is for floating point only).
// Invariant culture: "." decimal point, "," groups of three, "-" sign, "N"/"F"/"P"/"C" default to 2 decimals,
// "E" to 6; "P" is "n %", "C" is "¤n" and "(¤n)" for negatives.
// Custom format strings ("0.00", "#,##0", "0.0E+00", "0%", "'text'", "pos;neg;zero") follow the runtime's custom
// rules, which first cut a double to 15 significant digits (a float to 7) and then round half away from zero:
// 2.5 "0" -> "3", 0.125 "0.00" -> "0.13".
// A bad standard specifier ("Y", "D" for a double, precision above 999999999) throws FormatException
// "Format specifier was invalid.".
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Core {

std::string FormatDouble(double value);  // value.ToString(): shortest round trip
std::string FormatFloat(float value);    // float value.ToString(): shortest round trip of the float
std::string FormatBool(bool value);      // "True" / "False"

// value.ToString(format) with the invariant culture; an empty format means "G".
std::string FormatNumber(double value, std::string_view format);
std::string FormatNumber(float value, std::string_view format);

// Same, appending to out (no temporary string) for text built every frame.
void AppendNumber(std::string& out, double value, std::string_view format = {});
void AppendNumber(std::string& out, float value, std::string_view format = {});

namespace Detail {
// Integers keep their own width for "X"/"B" (an int -1 is "FFFFFFFF", a long -1 sixteen F's).
void AppendInteger(std::string& out, uint64_t magnitude, bool negative, uint64_t bits, int bitWidth,
                   std::string_view format);
}  // namespace Detail

template <std::integral T>
requires(!std::same_as<T, bool>) void AppendNumber(std::string& out, T value, std::string_view format = {}) {
    constexpr int width = static_cast<int>(sizeof(T) * 8);
    using U = std::make_unsigned_t<T>;
    const auto bits = static_cast<uint64_t>(static_cast<U>(value));
    if constexpr (std::is_signed_v<T>) {
        const bool negative = value < 0;
        const uint64_t magnitude =
            negative ? uint64_t{0} - static_cast<uint64_t>(static_cast<int64_t>(value)) : static_cast<uint64_t>(value);
        Detail::AppendInteger(out, magnitude, negative, bits, width, format);
    } else {
        Detail::AppendInteger(out, static_cast<uint64_t>(value), false, bits, width, format);
    }
}

// Integers of any width: int, short, unsigned char, int64_t, size_t...
template <std::integral T>
requires(!std::same_as<T, bool>) std::string FormatNumber(T value, std::string_view format) {
    std::string out;
    AppendNumber(out, value, format);
    return out;
}

}  // namespace Core
