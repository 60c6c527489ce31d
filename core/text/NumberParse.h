// Invariant-culture number parsing with the runtime's rules (int.Parse, long.Parse, double.Parse, float.Parse).
//
// Integers default to NumberStyles::Integer: optional white space (space, \t \n \v \f \r) around, one leading
// '+' or '-', then ASCII digits only: " 42 " -> 42, "+7" -> 7, "-0" -> 0; "1,000", "1.0", "", "1 2", "- 1" fail.
// Bad text throws FormatException "The input string '<text>' was not in a correct format."; a value outside the
// type throws OverflowException "Value was either too large or too small for an Int32." (Int64, UInt32, ...).
// Syntax is checked before range, so "99999999999x" is a format error. With AllowDecimalPoint/AllowExponent an
// integer may be written "5.00" or "1e3"; a non-zero fraction is an overflow, as in the runtime.
//
// Floating point defaults to NumberStyles::Float | AllowThousands (the runtime's double.Parse default): white
// space, sign, digits with "," group separators before the point, one '.', an exponent "e-5"/"E+05". Values are
// correctly rounded from the decimal text (read straight to float for float, no double rounding); out of range
// gives +-Infinity or +-0 (never an error). Also accepted, ignoring case and surrounding white space: "NaN",
// "Infinity", "-Infinity", "+Infinity", "+NaN", "-NaN". "-0" reads as negative zero.
// Try* forms return false and set the result to 0 instead of throwing.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace Core {

// The runtime's NumberStyles flags (same values) that this parser understands.
enum class NumberStyles : uint32_t {
    None = 0,
    AllowLeadingWhite = 1,
    AllowTrailingWhite = 2,
    AllowLeadingSign = 4,
    AllowDecimalPoint = 32,
    AllowThousands = 64,
    AllowExponent = 128,
    Integer = 7,  // leading/trailing white, leading sign
    Float = 167,  // Integer + decimal point + exponent
};

constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
    return static_cast<NumberStyles>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasStyle(NumberStyles styles, NumberStyles flag) {
    return (static_cast<uint32_t>(styles) & static_cast<uint32_t>(flag)) == static_cast<uint32_t>(flag);
}

enum class NumberParseStatus { Ok, Format, Overflow };

namespace Detail {
NumberParseStatus ParseSigned(std::string_view text, NumberStyles styles, int64_t min, int64_t max, int64_t& result);
NumberParseStatus ParseUnsigned(std::string_view text, NumberStyles styles, uint64_t max, uint64_t& result);
// "Value was either too large or too small for an Int32." and its siblings, by width and signedness.
std::string OverflowMessage(int bitWidth, bool isSigned);
[[noreturn]] void ThrowParseFailure(NumberParseStatus status, std::string_view text, int bitWidth, bool isSigned);
}  // namespace Detail

// Any integer type; the status tells a format error from an overflow.
template <std::integral T>
requires(!std::same_as<T, bool>) NumberParseStatus
    TryParseInteger(std::string_view text, NumberStyles styles, T& result) {
    NumberParseStatus status;
    if constexpr (std::is_signed_v<T>) {
        int64_t value = 0;
        status = Detail::ParseSigned(text, styles, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), value);
        result = status == NumberParseStatus::Ok ? static_cast<T>(value) : T{};
    } else {
        uint64_t value = 0;
        status = Detail::ParseUnsigned(text, styles, std::numeric_limits<T>::max(), value);
        result = status == NumberParseStatus::Ok ? static_cast<T>(value) : T{};
    }
    return status;
}

template <std::integral T>
requires(!std::same_as<T, bool>) T ParseInteger(std::string_view text, NumberStyles styles = NumberStyles::Integer) {
    T result{};
    const NumberParseStatus status = TryParseInteger(text, styles, result);
    if (status != NumberParseStatus::Ok) {
        Detail::ThrowParseFailure(status, text, static_cast<int>(sizeof(T) * 8), std::is_signed_v<T>);
    }
    return result;
}

bool TryParseInt32(std::string_view text, int32_t& result);
bool TryParseInt32(std::string_view text, NumberStyles styles, int32_t& result);
int32_t ParseInt32(std::string_view text, NumberStyles styles = NumberStyles::Integer);

bool TryParseInt64(std::string_view text, int64_t& result);
bool TryParseInt64(std::string_view text, NumberStyles styles, int64_t& result);
int64_t ParseInt64(std::string_view text, NumberStyles styles = NumberStyles::Integer);

bool TryParseDouble(std::string_view text, double& result);
bool TryParseDouble(std::string_view text, NumberStyles styles, double& result);
double ParseDouble(std::string_view text, NumberStyles styles = NumberStyles::Float | NumberStyles::AllowThousands);

bool TryParseFloat(std::string_view text, float& result);
bool TryParseFloat(std::string_view text, NumberStyles styles, float& result);
float ParseFloat(std::string_view text, NumberStyles styles = NumberStyles::Float | NumberStyles::AllowThousands);

}  // namespace Core
