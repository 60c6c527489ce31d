// Number parsing: one scanner for the runtime's number syntax, then exact conversion to the integer or float type.
#include "core/text/NumberParse.h"

#include <charconv>
#include <cmath>

#include "core/errors/Exception.h"
#include "core/text/StringCompare.h"

namespace Core {

namespace {

// Decimal text reduced to value = 0.d1d2...dn x 10^scale; digits without leading or trailing zeros (none for 0).
struct ScannedNumber {
    // "12.50" is held as digits "125" with scale 2, and "0.0012" as digits "12" with scale -2.
    std::string digits;
    int64_t scale = 0;
    // Kept apart from the digits so that "-0", which has none, can still become negative zero in
    // ParseFloating.
    bool negative = false;
};

// Exponents beyond this are saturated; the value is then far outside every type anyway.
constexpr int64_t EXPONENT_LIMIT = 1'000'000'000;

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Reads the text once from left to right: white space, sign, digits, exponent, white space, NULs.
// Each optional part is consumed only if its style flag is set; a character that no step accepts
// stops the scan and makes it fail at the final length check. The caller passes a fresh
// ScannedNumber, since digits and scale are built up from their initial values. After a false
// return its contents may be half filled and must not be used.
bool Scan(std::string_view text, NumberStyles styles, ScannedNumber& number) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    if (HasStyle(styles, NumberStyles::AllowLeadingWhite)) {
        while (i < n && IsAsciiWhiteSpace(text[i])) ++i;
    }
    // At most one sign is taken and no white space may follow it, so "- 1" stops at the space with
    // no digit seen.
    if (HasStyle(styles, NumberStyles::AllowLeadingSign) && i < n && (text[i] == '+' || text[i] == '-')) {
        number.negative = text[i] == '-';
        ++i;
    }
    const bool allowPoint = HasStyle(styles, NumberStyles::AllowDecimalPoint);
    const bool allowThousands = HasStyle(styles, NumberStyles::AllowThousands);
    bool anyDigit = false;
    bool seenPoint = false;
    while (i < n) {
        const char ch = text[i];
        if (IsDigit(ch)) {
            anyDigit = true;
            // Leading zeros are dropped, but zeros after the first significant digit are stored.
            // In "0120" the digits become "120" and scale 3.
            if (ch != '0' || !number.digits.empty()) {
                number.digits += ch;
                if (!seenPoint) ++number.scale;
            } else if (seenPoint) {
                --number.scale;  // a zero between the point and the first significant digit
            }
        } else if (ch == '.' && allowPoint && !seenPoint) {
            seenPoint = true;
        } else if (ch == ',' && allowThousands && anyDigit && !seenPoint) {
            // group separators are skipped wherever they stand in the integer part
        } else {
            break;
        }
        ++i;
    }
    // A zero counts as a digit here although it may not be stored, so "0" passes while "", "+" and
    // "." fail. ".5" and "5." both pass when the point is allowed.
    if (!anyDigit) return false;
    if (HasStyle(styles, NumberStyles::AllowExponent) && i < n && (text[i] == 'e' || text[i] == 'E')) {
        // A separate index looks ahead, and i moves past the 'e' only once an exponent digit has
        // been found.
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < n && (text[j] == '+' || text[j] == '-')) {
            negativeExponent = text[j] == '-';
            ++j;
        }
        // Without digits the 'e' is not part of the number (and then fails as trailing text).
        if (j < n && IsDigit(text[j])) {
            int64_t exponent = 0;
            while (j < n && IsDigit(text[j])) {
                // Further digits are still consumed but no longer change the value, which stays
                // below 10^10. Adding it to scale therefore cannot overflow int64_t, however long
                // the exponent text is.
                if (exponent < EXPONENT_LIMIT) exponent = exponent * 10 + (text[j] - '0');
                ++j;
            }
            // The exponent only shifts the point: "1.5e3" has scale 1 from its integer part and
            // ends with scale 4, that is 0.15 x 10^4.
            number.scale += negativeExponent ? -exponent : exponent;
            i = j;
        }
    }
    if (HasStyle(styles, NumberStyles::AllowTrailingWhite)) {
        while (i < n && IsAsciiWhiteSpace(text[i])) ++i;
    }
    while (i < n && text[i] == '\0') ++i;  // the runtime ignores trailing NULs
    // Leftover text fails here, before any range check, which is why syntax errors win over
    // overflow.
    if (i != n) return false;
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
    // Zero needs one form only: "0.000" would otherwise leave scale at -3.
    if (number.digits.empty()) number.scale = 0;
    return true;
}

// Turns the scanned digits into an unsigned integer, ignoring the sign, which the callers apply.
// It relies on Scan having removed trailing zeros: "5.00" arrives as "5" with scale 1 and is
// accepted, while "5.5" arrives as "55" with scale 1 and is refused. The scale limit of 20 is the
// digit count of UINT64_MAX and also bounds the loop for inputs such as "1e999".
NumberParseStatus Magnitude(const ScannedNumber& number, uint64_t& magnitude) {
    magnitude = 0;
    if (number.digits.empty()) return NumberParseStatus::Ok;
    const auto length = static_cast<int64_t>(number.digits.size());
    // A non-zero fraction cannot be an integer; the runtime reports it as an overflow.
    if (number.scale < length || number.scale > 20) return NumberParseStatus::Overflow;
    for (int64_t k = 0; k < number.scale; ++k) {
        // Positions past the stored digits are the zeros that scale implies: "1e3" has one digit
        // and scale 4, giving 1000.
        const uint64_t digit = k < length ? static_cast<uint64_t>(number.digits[k] - '0') : 0;
        // Tests before multiplying, because unsigned arithmetic would wrap silently. For
        // 18446744073709551616 the last digit 6 allows at most 1844674407370955160, and the
        // magnitude is already one more.
        if (magnitude > (UINT64_MAX - digit) / 10) return NumberParseStatus::Overflow;
        magnitude = magnitude * 10 + digit;
    }
    return NumberParseStatus::Ok;
}

// Handles the named values, which Scan refuses because they hold no digits. The styles play no
// part here: surrounding white space and a sign are accepted regardless. White space between sign
// and name is not, so "+ Infinity" returns false.
bool ParseSpecial(std::string_view text, double& result) {
    const std::string_view trimmed = TrimAsciiWhiteSpace(text);
    if (EqualsOrdinalIgnoreCase(trimmed, "Infinity")) {
        result = HUGE_VAL;
    } else if (EqualsOrdinalIgnoreCase(trimmed, "-Infinity")) {
        result = -HUGE_VAL;
    } else if (EqualsOrdinalIgnoreCase(trimmed, "NaN")) {
        result = std::nan("");
    } else if (!trimmed.empty() && trimmed[0] == '+') {
        const std::string_view rest = trimmed.substr(1);
        if (EqualsOrdinalIgnoreCase(rest, "Infinity")) {
            result = HUGE_VAL;
        } else if (EqualsOrdinalIgnoreCase(rest, "NaN")) {
            result = std::nan("");
        } else {
            return false;
        }
    } else if (!trimmed.empty() && trimmed[0] == '-' && EqualsOrdinalIgnoreCase(trimmed.substr(1), "NaN")) {
        result = std::nan("");
    } else {
        return false;
    }
    return true;
}

// Shared by double and float, so that from_chars rounds directly to F. Returns false only for bad
// syntax; values too large or too small still succeed as infinity or zero.
template <typename F>
bool ParseFloating(std::string_view text, NumberStyles styles, F& result) {
    ScannedNumber number;
    if (!Scan(text, styles, number)) {
        double special = 0;
        if (!ParseSpecial(text, special)) {
            result = 0;
            return false;
        }
        result = static_cast<F>(special);
        return true;
    }
    F magnitude = 0;
    if (number.digits.empty()) {
        // Without this branch the text built below would be "0.e0", with no digit after the point.
        magnitude = 0;
    } else if (number.scale > 100'000) {
        magnitude = std::numeric_limits<F>::infinity();
    } else if (number.scale < -100'000) {
        magnitude = 0;
    } else {
        // "0.<digits>e<scale>" keeps every digit, so std::from_chars rounds the whole decimal value once.
        std::string normalized = "0.";
        normalized += number.digits;
        normalized += 'e';
        normalized += std::to_string(number.scale);
        const auto parsed = std::from_chars(normalized.data(), normalized.data() + normalized.size(), magnitude);
        // from_chars leaves magnitude untouched in this case, so the result is chosen here. The
        // value lies between 0.1 and 1 times 10^scale, so the sign of scale tells the two ends
        // apart: "1e400" has scale 401 and gives infinity, "1e-400" has scale -399 and gives zero.
        if (parsed.ec == std::errc::result_out_of_range) {
            magnitude = number.scale > 0 ? std::numeric_limits<F>::infinity() : F{0};
        }
    }
    // Negating after conversion also keeps the sign of zero, so "-0" and "-1e-400" give -0.0.
    result = number.negative ? -magnitude : magnitude;
    return true;
}

[[noreturn]] void ThrowFormat(std::string_view text) {
    throw FormatException("The input string '" + std::string(text) + "' was not in a correct format.");
}

}  // namespace

namespace Detail {

// The caller passes the bounds of its own type, so one function serves every signed width. result
// stays 0 on failure.
NumberParseStatus ParseSigned(std::string_view text, NumberStyles styles, int64_t min, int64_t max, int64_t& result) {
    result = 0;
    ScannedNumber number;
    if (!Scan(text, styles, number)) return NumberParseStatus::Format;
    uint64_t magnitude = 0;
    if (Magnitude(number, magnitude) != NumberParseStatus::Ok) return NumberParseStatus::Overflow;
    if (number.negative) {
        // Subtracting as unsigned gives the size of min without overflowing on INT64_MIN. For an
        // 8-bit type the limit is 128, so "-128" passes although 128 alone does not.
        const uint64_t limit = uint64_t{0} - static_cast<uint64_t>(min);
        if (magnitude > limit) return NumberParseStatus::Overflow;
        result = static_cast<int64_t>(uint64_t{0} - magnitude);
    } else {
        if (magnitude > static_cast<uint64_t>(max)) return NumberParseStatus::Overflow;
        result = static_cast<int64_t>(magnitude);
    }
    return NumberParseStatus::Ok;
}

NumberParseStatus ParseUnsigned(std::string_view text, NumberStyles styles, uint64_t max, uint64_t& result) {
    result = 0;
    ScannedNumber number;
    if (!Scan(text, styles, number)) return NumberParseStatus::Format;
    uint64_t magnitude = 0;
    if (Magnitude(number, magnitude) != NumberParseStatus::Ok) return NumberParseStatus::Overflow;
    // "-0" is accepted as 0, while "-1" is an overflow rather than a format error.
    if (magnitude > max || (number.negative && magnitude != 0)) return NumberParseStatus::Overflow;
    result = magnitude;
    return NumberParseStatus::Ok;
}

std::string OverflowMessage(int bitWidth, bool isSigned) {
    std::string_view type;
    switch (bitWidth) {
        case 8:
            type = isSigned ? "a signed byte" : "an unsigned byte";
            break;
        case 16:
            type = isSigned ? "an Int16" : "a UInt16";
            break;
        case 32:
            type = isSigned ? "an Int32" : "a UInt32";
            break;
        default:
            type = isSigned ? "an Int64" : "a UInt64";
            break;
    }
    return "Value was either too large or too small for " + std::string(type) + ".";
}

// Call it only with a failed status: anything but Overflow, even Ok, is thrown as a format error.
void ThrowParseFailure(NumberParseStatus status, std::string_view text, int bitWidth, bool isSigned) {
    if (status == NumberParseStatus::Overflow) throw OverflowException(OverflowMessage(bitWidth, isSigned));
    ThrowFormat(text);
}

}  // namespace Detail

// A failure also overwrites result with 0, so a default stored there beforehand is lost.
bool TryParseInt32(std::string_view text, int32_t& result) {
    return TryParseInteger(text, NumberStyles::Integer, result) == NumberParseStatus::Ok;
}
bool TryParseInt32(std::string_view text, NumberStyles styles, int32_t& result) {
    return TryParseInteger(text, styles, result) == NumberParseStatus::Ok;
}
int32_t ParseInt32(std::string_view text, NumberStyles styles) { return ParseInteger<int32_t>(text, styles); }

bool TryParseInt64(std::string_view text, int64_t& result) {
    return TryParseInteger(text, NumberStyles::Integer, result) == NumberParseStatus::Ok;
}
bool TryParseInt64(std::string_view text, NumberStyles styles, int64_t& result) {
    return TryParseInteger(text, styles, result) == NumberParseStatus::Ok;
}
int64_t ParseInt64(std::string_view text, NumberStyles styles) { return ParseInteger<int64_t>(text, styles); }

// Group separators are accepted by default here, unlike for integers: "1,234.5" reads as 1234.5.
bool TryParseDouble(std::string_view text, double& result) {
    return ParseFloating(text, NumberStyles::Float | NumberStyles::AllowThousands, result);
}
bool TryParseDouble(std::string_view text, NumberStyles styles, double& result) {
    return ParseFloating(text, styles, result);
}
double ParseDouble(std::string_view text, NumberStyles styles) {
    double result = 0;
    if (!ParseFloating(text, styles, result)) ThrowFormat(text);
    return result;
}

bool TryParseFloat(std::string_view text, float& result) {
    return ParseFloating(text, NumberStyles::Float | NumberStyles::AllowThousands, result);
}
bool TryParseFloat(std::string_view text, NumberStyles styles, float& result) {
    return ParseFloating(text, styles, result);
}
// Parses as float from the start; going through ParseDouble and narrowing could round twice.
float ParseFloat(std::string_view text, NumberStyles styles) {
    float result = 0;
    if (!ParseFloating(text, styles, result)) ThrowFormat(text);
    return result;
}

}  // namespace Core
