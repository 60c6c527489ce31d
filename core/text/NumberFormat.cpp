// Number text in the invariant culture: exact decimal digits from std::to_chars, laid out by the runtime's rules.
#include "core/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/errors/Exception.h"

namespace Core {

namespace {

// Turns doubles, floats and integers into text in two stages: a value first becomes a
// DecimalNumber already rounded to what the format needs, then a layout routine appends characters
// to the caller's string. ParseSpecifier splits the work, sending single-letter formats to the
// fixed, general, scientific, percent, currency or radix writers and anything else to
// AppendCustom, which interprets the pattern itself. Rounding has to come before layout, because
// the writers cut off or zero-pad digits and never round them. Nothing is shared between calls,
// and a rejected specifier throws before any text is appended.
constexpr std::string_view BAD_SPECIFIER = "Format specifier was invalid.";

// A finite number as decimal digits: value = 0.d1d2...dn x 10^scale. Digits carry no leading or trailing zeros;
// zero has no digits. The sign is kept apart so -0 survives where the runtime prints it.
struct DecimalNumber {
    std::string digits;
    // The point sits before the first digit, so 1500 is digits "15" with scale 4, and 0.00125 is
    // digits "125" with scale -2. A positive scale is therefore the count of integer digits, and
    // zero or less means the value is below one.
    int scale = 0;
    bool negative = false;
};

// A standard format is one ASCII letter with an optional precision; anything else is a custom format ('\0').
struct Specifier {
    // Kept in its original case, since the case decides between 'e' and 'E' in exponents and
    // between the two hexadecimal alphabets.
    char symbol = 'G';
    int precision = -1;  // -1: none given
};

bool IsAsciiLetter(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
// Leaves '\0' untouched, so the custom-format marker still matches its own case in the switches on
// the upper-cased symbol.
char ToUpperAscii(char ch) { return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 32) : ch; }

// An empty format means plain "G". A letter followed only by digits is a standard format, so "F2"
// gives {'F', 2}; a letter followed by anything else, such as "E+0", falls through to the custom
// marker.
Specifier ParseSpecifier(std::string_view format) {
    if (format.empty() || format[0] == '\0') return {'G', -1};
    const char first = format[0];
    if (IsAsciiLetter(first)) {
        if (format.size() == 1) return {first, -1};
        int precision = 0;
        std::size_t i = 1;
        while (i < format.size() && IsDigit(format[i])) {
            // Tested before the multiplication, so the largest precision accepted is 999,999,999.
            // That fits an int and leaves room for the small additions callers make, such as one
            // more significant digit or two more decimals.
            if (precision >= 100'000'000) throw FormatException(std::string(BAD_SPECIFIER));
            precision = precision * 10 + (format[i] - '0');
            ++i;
        }
        // The runtime stops a specifier at an embedded NUL, whatever follows it.
        if (i >= format.size() || format[i] == '\0') return {first, precision};
    }
    return {'\0', -1};
}

// Dropping trailing zeros needs no change of scale, because the scale counts from the front of the
// digits. Only an empty result resets it, so that zero has a single form.
void StripTrailingZeros(DecimalNumber& number) {
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
    if (number.digits.empty()) number.scale = 0;
}

// Reads "d[.ddd]e[+-]xx" (std::to_chars scientific form) into digits and scale.
void ReadScientific(std::string_view text, DecimalNumber& number) {
    std::size_t i = 0;
    number.digits.clear();
    while (i < text.size() && text[i] != 'e') {
        if (text[i] != '.') number.digits.push_back(text[i]);
        ++i;
    }
    int exponent = 0;
    // std::from_chars accepts a minus sign but not a plus, so '+' is stepped over while '-' is
    // left for it to read.
    if (i < text.size())
        std::from_chars(text.data() + i + (text[i + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    const std::size_t lead = number.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        number.digits.clear();
        number.scale = 0;
        return;
    }
    // Scientific text has one digit before the point while DecimalNumber has none, hence the extra
    // one: "1.5e+03" becomes digits "15" with scale 4.
    number.scale = exponent + 1;
    StripTrailingZeros(number);
}

// Reads "ddd[.ddd]" (std::to_chars fixed form) into digits and scale.
void ReadFixed(std::string_view text, DecimalNumber& number) {
    const std::size_t point = text.find('.');
    const std::size_t integerDigits = point == std::string_view::npos ? text.size() : point;
    // The point is dropped and its place remembered in integerDigits, so the scale can be worked
    // out after the leading zeros are known.
    number.digits.clear();
    for (char ch : text) {
        if (ch != '.') number.digits.push_back(ch);
    }
    const std::size_t lead = number.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        number.digits.clear();
        number.scale = 0;
        return;
    }
    number.digits.erase(0, lead);
    // Each leading zero removed lowers the scale by one. "0.00125" has one integer digit and three
    // leading zeros, giving digits "125" and scale 1 - 3 = -2.
    number.scale = static_cast<int>(integerDigits) - static_cast<int>(lead);
    StripTrailingZeros(number);
}

// Beyond these counts a float's exact decimal expansion has only zeros left, which the layout pads itself.
template <typename F>
constexpr int MaxExactSignificant() {
    return std::is_same_v<F, float> ? 120 : 780;
}
template <typename F>
constexpr int MaxExactFraction() {
    return std::is_same_v<F, float> ? 160 : 1100;
}
// Enough significant digits for a correctly rounded decimal to read back as the same value. This
// bounds the search in ShortestDigits and sets the widest number that the default format writes
// without an exponent.
template <typename F>
constexpr int RoundTripDigits() {
    return std::is_same_v<F, float> ? 9 : 17;
}
// Custom formats start from this many digits instead of the shortest round trip, which hides
// binary noise: the double 0.30000000000000004 becomes 0.3 before the pattern is applied.
template <typename F>
constexpr int CustomFormatDigits() {
    return std::is_same_v<F, float> ? 7 : 15;
}

// ---- Shortest round trip ----
// std::to_chars gives the shortest text that reads back under round-half-even, which may sit exactly on the
// midpoint between two floats. The runtime's generator never prints a midpoint (it needs the text to lie strictly
// inside the value's rounding interval), so such a result is replaced by the runtime's choice: 123e20 prints
// "1.2300000000000001E+22", not "1.23E+22".

// value = mantissa x 2^exponent with an integer mantissa.
template <typename F>
void Decompose(F value, uint64_t& mantissa, int& exponent) {
    int binaryExponent = 0;
    const F fraction = std::frexp(std::fabs(value), &binaryExponent);  // value = fraction x 2^binaryExponent
    constexpr int digits = std::numeric_limits<F>::digits;
    constexpr int minExponent = std::numeric_limits<F>::min_exponent - digits;  // exponent of the smallest step
    // The lower bound handles subnormals: their step stops shrinking, so the exponent stays put
    // and the mantissa has fewer bits. For the double 1.0, frexp gives 0.5 and 1, so the exponent
    // is -52 and the mantissa 2^52.
    exponent = std::max(binaryExponent - digits, minExponent);
    mantissa = static_cast<uint64_t>(std::ldexp(fraction, binaryExponent - exponent));
}

// Whether d x 10^q equals k x 2^s exactly, for an odd k.
bool DecimalEqualsDyadic(uint64_t d, int q, uint64_t k, int s) {
    // Zero has no lowest set bit, so the loop below would never end on it.
    if (d == 0) return false;
    int twos = 0;
    while ((d & 1) == 0) {
        d >>= 1;
        ++twos;
    }
    // With its factors of two removed, d x 10^q is an odd number times 2^(twos + q), because 10^q
    // also contributes 2^q. As k is odd too, the powers of two must agree before the odd parts can
    // be equal.
    if (twos + q != s) return false;
    if (q >= 0) {
        uint64_t product = d;
        for (int i = 0; i < q; ++i) {
            // If product exceeds k / 5, the next multiplication would pass k, so equality is
            // already impossible. Stopping here also keeps the product from overflowing 64 bits.
            if (product > k / 5) return false;
            product *= 5;
        }
        return product == k;
    }
    // For a negative q the fives move to the other side, which keeps the comparison in integers.
    // With d = 5, q = -1, k = 1, s = -1, the product goes from 1 to 5 and matches, since 0.5 is
    // 2^-1.
    uint64_t product = k;
    for (int i = 0; i < -q; ++i) {
        if (product > d / 5) return false;
        product *= 5;
    }
    return product == d;
}

// A candidate as an integer and a power of ten: d x 10^q.
struct ScaledInteger {
    uint64_t d = 0;
    int q = 0;
};

// At least `digits` digits long, so that +-1 steps in the last of them.
ScaledInteger ToScaledInteger(const DecimalNumber& number, int digits = 0) {
    ScaledInteger result;
    std::from_chars(number.digits.data(), number.digits.data() + number.digits.size(), result.d);
    // The point moves from before the digits to after them: digits "123" with scale 23 become 123
    // x 10^20. Padding to four digits then gives 1230 x 10^19, the same value with a finer last
    // place.
    result.q = number.scale - static_cast<int>(number.digits.size());
    for (int length = static_cast<int>(number.digits.size()); length < digits; ++length) {
        result.d *= 10;
        --result.q;
    }
    return result;
}

// Reverses ToScaledInteger and restores the no-trailing-zeros rule, which padding or a step of one
// may have broken: 1230 x 10^19 goes back to digits "123" with scale 23.
DecimalNumber FromScaledInteger(ScaledInteger value, bool negative) {
    DecimalNumber number;
    number.negative = negative;
    if (value.d == 0) return number;
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value.d);
    number.digits.assign(buffer, result.ptr);
    number.scale = static_cast<int>(number.digits.size()) + value.q;
    StripTrailingZeros(number);
    return number;
}

// Tests whether the candidate lies exactly halfway between the value and one of its neighbours.
// Doubling the mantissa makes those midpoints odd integers, 2m + 1 above and 2m - 1 below, which
// is the form DecimalEqualsDyadic requires.
template <typename F>
bool IsOnRoundingBoundary(ScaledInteger candidate, F value) {
    uint64_t mantissa = 0;
    int exponent = 0;
    Decompose(value, mantissa, exponent);
    constexpr int digits = std::numeric_limits<F>::digits;
    // At a power of two the neighbour below is only half a step away, so the lower midpoint is a
    // quarter step off, or 4m - 1 at two exponents lower. The smallest normal value is excluded
    // because the subnormals under it keep the same spacing.
    const bool hasNarrowerStepBelow =
        mantissa == (uint64_t{1} << (digits - 1)) && exponent > std::numeric_limits<F>::min_exponent - digits;
    if (DecimalEqualsDyadic(candidate.d, candidate.q, 2 * mantissa + 1, exponent - 1)) return true;
    if (hasNarrowerStepBelow) return DecimalEqualsDyadic(candidate.d, candidate.q, 4 * mantissa - 1, exponent - 2);
    return DecimalEqualsDyadic(candidate.d, candidate.q, 2 * mantissa - 1, exponent - 1);
}

// Accepts a candidate that parses back to the magnitude of value and is not on a midpoint. The
// parse alone isn't enough, since ties to even can bring a midpoint back to the right value.
template <typename F>
bool ReadsBackStrictly(ScaledInteger candidate, F value) {
    if (candidate.d == 0) return false;
    char text[48];
    auto end = std::to_chars(text, text + 24, candidate.d).ptr;
    *end++ = 'e';
    // The exponent is written as a plain integer after the digits, giving text such as "1230e19".
    // The sign is left out, which is why the result is compared with the absolute value.
    end = std::to_chars(end, text + sizeof text, candidate.q).ptr;
    F parsed = 0;
    const auto result = std::from_chars(text, end, parsed);
    return result.ec == std::errc() && parsed == std::fabs(value) && !IsOnRoundingBoundary(candidate, value);
}

template <typename F>
DecimalNumber SignificantDigits(F value, int count);

// Tries the library's shortest text first and searches further only when that text is a midpoint.
// Zero returns early with no digits but keeps its sign, so -0 can still be printed as such.
template <typename F>
DecimalNumber ShortestDigits(F value) {
    DecimalNumber number;
    number.negative = std::signbit(value);
    if (value == 0) return number;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    ReadScientific(std::string_view(buffer, result.ptr - buffer), number);
    if (!IsOnRoundingBoundary(ToScaledInteger(number), value)) return number;
    // Starts at the length of the rejected text and adds a digit at a time, so the first
    // acceptable candidate is also the shortest found. For 123e20 the search runs from 3 digits up
    // to 17, where 12300000000000001 x 10^6 passes.
    for (int count = static_cast<int>(number.digits.size()); count <= RoundTripDigits<F>(); ++count) {
        // SignificantDigits strips trailing zeros, so the result is padded back to count digits.
        // Without that, adding or subtracting one would change a far more significant digit.
        const ScaledInteger nearest = ToScaledInteger(SignificantDigits(value, count), count);
        for (const ScaledInteger candidate :
             {nearest, ScaledInteger{nearest.d - 1, nearest.q}, ScaledInteger{nearest.d + 1, nearest.q}}) {
            if (ReadsBackStrictly(candidate, value)) return FromScaledInteger(candidate, number.negative);
        }
    }
    // Reached only when no candidate passed. The value is then given at full round-trip length.
    return SignificantDigits(value, RoundTripDigits<F>());
}

// The exact value correctly rounded (ties to even) to `count` significant digits.
template <typename F>
DecimalNumber SignificantDigits(F value, int count) {
    DecimalNumber number;
    number.negative = std::signbit(value);
    if (value == 0) return number;
    // The lower bound ensures at least one digit, as the precision argument below is count - 1.
    // The upper bound keeps a huge requested precision from allocating a huge buffer.
    count = std::clamp(count, 1, MaxExactSignificant<F>());
    // The spare characters hold the point and the exponent, which for a double takes up to five
    // characters, as in "e+308".
    std::string buffer(static_cast<std::size_t>(count) + 16, '\0');
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                      std::chars_format::scientific, count - 1);
    ReadScientific(std::string_view(buffer.data(), result.ptr - buffer.data()), number);
    return number;
}

// The exact value correctly rounded (ties to even) to `decimals` digits after the point.
template <typename F>
DecimalNumber FractionDigits(F value, int decimals) {
    DecimalNumber number;
    number.negative = std::signbit(value);
    // Returning here skips the conversion but not the sign. A nonzero value that rounds away ends
    // up in the same state: -0.001 at two decimals has no digits yet stays negative, so "F2"
    // prints "-0.00".
    if (value == 0) return number;
    decimals = std::min(decimals, MaxExactFraction<F>());
    // The fixed part of the size covers the integer digits, up to 309 for the largest double, as
    // well as the point.
    std::string buffer(static_cast<std::size_t>(decimals) + 330, '\0');
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                      std::chars_format::fixed, decimals);
    ReadFixed(std::string_view(buffer.data(), result.ptr - buffer.data()), number);
    return number;
}

// Integers have no negative zero, so the flag is cleared for a zero magnitude. Otherwise the
// digits are exact and need no rounding yet: 1500 gives "15" with scale 4.
DecimalNumber IntegerDigits(uint64_t magnitude, bool negative) {
    DecimalNumber number;
    number.negative = negative;
    if (magnitude == 0) {
        number.negative = false;
        return number;
    }
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    number.digits.assign(buffer, result.ptr);
    number.scale = static_cast<int>(number.digits.size());
    StripTrailingZeros(number);
    return number;
}

// Keeps the first `keep` digits, rounding half away from zero on the digit string. Used where the digits are
// already exact (integers) and by custom formats, as the runtime does; standard float formats never need it.
void RoundDigits(DecimalNumber& number, int keep, bool isFloatingPoint) {
    std::string& digits = number.digits;
    const int length = static_cast<int>(digits.size());
    // A keep beyond the available digits changes nothing, since the missing places are zeros. A
    // negative keep means even the first digit lies below the rounding position, so the number
    // becomes zero.
    int i = keep < 0 ? 0 : std::min(keep, length);
    // The comparison with keep separates zero from negative. Rounding 0.7 to an integer has keep 0
    // and looks at the 7, giving 1, while 0.07 has keep -1 and becomes zero without looking at a
    // digit.
    if (i == keep && i < length && digits[i] >= '5') {
        while (i > 0 && digits[i - 1] == '9') --i;
        if (i > 0) {
            ++digits[i - 1];
        } else {
            // All kept digits were nines, or none were kept, so the carry creates a new leading
            // digit. Keeping two digits of "996" at scale 0 leaves "1" at scale 1, turning 0.996
            // into 1.
            ++number.scale;
            digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && digits[i - 1] == '0') --i;
    }
    if (i == 0) {
        // A float that rounds to zero keeps its minus sign, an integer does not. The scale is
        // reset so that zero has the same form as everywhere else.
        if (!isFloatingPoint) number.negative = false;
        number.scale = 0;
    }
    digits.resize(static_cast<std::size_t>(i));
}

// minDigits is a minimum: shorter exponents get leading zeros and longer ones are written whole.
// Exponent 5 with minDigits 3 and a forced sign gives "E+005".
void AppendExponent(std::string& out, int exponent, char symbol, int minDigits, bool positiveSign) {
    out += symbol;
    if (exponent < 0) {
        out += '-';
    } else if (positiveSign) {
        out += '+';
    }
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, exponent < 0 ? -exponent : exponent);
    for (auto written = result.ptr - buffer; written < minDigits; ++written) out += '0';
    out.append(buffer, result.ptr);
}

// Fixed notation while the exponent fits in maxDigits (and the value is at least 1E-04), else d.dddE+xx.
void AppendGeneral(std::string& out, const DecimalNumber& number, int maxDigits, char exponentSymbol) {
    int digitPos = number.scale;
    bool scientific = false;
    // The scale is one more than the scientific exponent. So 0.0001, with scale -3, stays in fixed
    // notation, and 0.00001, with scale -4, becomes "1E-05".
    if (digitPos > maxDigits || digitPos < -3) {
        digitPos = 1;
        scientific = true;
    }
    const std::string& digits = number.digits;
    std::size_t next = 0;
    if (digitPos > 0) {
        // Writes the integer digits, filling with zeros once the stored ones run out. In
        // scientific notation digitPos is 1, so a single digit goes before the point; for zero
        // this branch is skipped and a lone '0' is written.
        do {
            out += next < digits.size() ? digits[next++] : '0';
        } while (--digitPos > 0);
    } else {
        out += '0';
    }
    // The point appears only if digits remain, so no bare point or padding zeros are left at the
    // end. A negative digitPos stands for the zeros between the point and the first digit.
    if (next < digits.size() || digitPos < 0) {
        out += '.';
        for (; digitPos < 0; ++digitPos) out += '0';
        out.append(digits, next, std::string::npos);
    }
    if (scientific) AppendExponent(out, number.scale - 1, exponentSymbol, 2, true);
}

// Digits past the requested decimals are silently cut, so callers must round to that place first.
// The sign is also left to them, because currency uses parentheses instead.
void AppendFixed(std::string& out, const DecimalNumber& number, int decimals, bool grouped) {
    const std::string& digits = number.digits;
    const int length = static_cast<int>(digits.size());
    // Indexes outside the digits read as zero. This supplies both the zeros after the last stored
    // digit and those after the point in small values, where number.scale + i starts out negative.
    auto digitAt = [&](int index) { return (index >= 0 && index < length) ? digits[index] : '0'; };
    if (number.scale > 0) {
        for (int i = 0; i < number.scale; ++i) {
            out += digitAt(i);
            const int remaining = number.scale - i - 1;
            // Counts digits from the point, not from the left: 1234567 has six digits remaining
            // after the 1 and three after the 4, giving "1,234,567".
            if (grouped && remaining > 0 && remaining % 3 == 0) out += ',';
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        for (int i = 0; i < decimals; ++i) out += digitAt(number.scale + i);
    }
}

// Expects a number already rounded to significant digits and pads with zeros up to that count.
// Zero is written with exponent 0, because its scale of 0 would otherwise come out as -1.
void AppendScientific(std::string& out, const DecimalNumber& number, int significant, char exponentSymbol) {
    const std::string& digits = number.digits;
    out += digits.empty() ? '0' : digits[0];
    if (significant != 1) out += '.';
    for (int i = 1; i < significant; ++i) out += i < static_cast<int>(digits.size()) ? digits[i] : '0';
    AppendExponent(out, digits.empty() ? 0 : number.scale - 1, exponentSymbol, 3, true);
}

void AppendPercent(std::string& out, DecimalNumber number, int decimals) {
    // Moving the scale by two multiplies by 100 without touching the digits. Zero is left alone,
    // as a scale of 2 would print it as "00". The number is taken by value, so the caller's copy
    // keeps its scale.
    if (!number.digits.empty()) number.scale += 2;
    if (number.negative) out += '-';
    AppendFixed(out, number, decimals, true);
    out += " %";
}

void AppendCurrency(std::string& out, const DecimalNumber& number, int decimals) {
    // Invariant currency: symbol U+00A4 before the number, parentheses for negatives.
    if (number.negative) out += '(';
    out += "\u00A4";
    AppendFixed(out, number, decimals, true);
    if (number.negative) out += ')';
}

// ---- Custom formats ("0.00", "#,##0", "0.0E+00", "0%;(0%);zero") ----

constexpr std::string_view PER_MILLE = "\u2030";

// Works on a multi-byte character, so AppendCustom calls it before reading a single byte. The
// position must be inside the format; substr shortens the slice near the end by itself.
bool IsPerMille(std::string_view format, std::size_t at) { return format.substr(at, PER_MILLE.size()) == PER_MILLE; }

// Takes the length from the UTF-8 lead byte, so an escaped character is copied whole. The minimum
// stops a sequence cut off at the end of the format from reading past it.
std::size_t CodePointLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return std::min(length, text.size() - at);
}

// Start of section 1 (negative) or 2 (zero); 0 when the format has no such (non-empty) section.
std::size_t FindSection(std::string_view format, int section) {
    if (section == 0) return 0;
    std::size_t src = 0;
    while (src < format.size()) {
        const char ch = format[src++];
        switch (ch) {
            // A semicolon inside quotes is literal text and must not be counted as a separator.
            // The loop's condition does the work and also consumes the closing quote; an unclosed
            // quote runs to the end of the format.
            case '\'':
            case '"':
                while (src < format.size() && format[src] != '\0' && format[src++] != ch) {
                }
                break;
            case '\\':
                if (src < format.size() && format[src] != '\0') ++src;
                break;
            case ';':
                if (--section != 0) break;
                // An empty section counts as absent, so in "0;;zero" a negative number falls back
                // to the first section, while zero still finds the third.
                if (src < format.size() && format[src] != '\0' && format[src] != ';') return src;
                return 0;
            case '\0':
                return 0;
            default:
                break;
        }
    }
    return 0;
}

// Works in two passes over the chosen section. The first counts placeholders and modifiers to
// learn where to round, and the second writes literals and digits. The number is a private copy,
// since scaling and rounding change it.
void AppendCustom(std::string& out, DecimalNumber number, std::string_view format, bool isFloatingPoint) {
    // Zero uses the third section, negatives the second and the rest the first. A result of 0 also
    // covers the fallback, which is why the minus sign below depends on section being 0.
    std::size_t section = FindSection(format, number.digits.empty() ? 2 : number.negative ? 1 : 0);
    int digitCount = 0;
    int decimalPos = -1;
    int firstDigit = std::numeric_limits<int>::max();
    int lastDigit = 0;
    bool scientific = false;
    while (true) {
        // Cleared on every turn, because the loop may start again with a different section once
        // rounding has produced zero.
        digitCount = 0;
        decimalPos = -1;
        firstDigit = std::numeric_limits<int>::max();
        lastDigit = 0;
        scientific = false;
        int thousandPos = -1;
        int thousandCount = 0;
        int scaleAdjust = 0;
        bool thousandSeps = false;
        std::size_t src = section;
        while (src < format.size() && format[src] != '\0' && format[src] != ';') {
            const char ch = format[src];
            if (IsPerMille(format, src)) {
                scaleAdjust += 3;
                src += PER_MILLE.size();
                continue;
            }
            ++src;
            switch (ch) {
                case '#':
                    ++digitCount;
                    break;
                case '0':
                    // Remembers how many placeholders came before the first '0', and lastDigit how
                    // many up to and including the last one. In "#,##0.00" these are 3 and 6, with
                    // the point at 4.
                    if (firstDigit == std::numeric_limits<int>::max()) firstDigit = digitCount;
                    ++digitCount;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    // A comma counts only after a digit placeholder and before the point. Repeated
                    // commas at one position add up, while a comma at a new position proves that
                    // the earlier one stood between digits and so asks for grouping.
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                ++thousandCount;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%':
                    scaleAdjust += 2;
                    break;
                case '\'':
                case '"':
                    while (src < format.size() && format[src] != '\0' && format[src++] != ch) {
                    }
                    break;
                case '\\':
                    if (src < format.size() && format[src] != '\0') ++src;
                    break;
                case 'E':
                case 'e':
                    // The letter begins an exponent only when a zero follows, with or without a
                    // sign before it. Otherwise it is ordinary text and the format isn't
                    // scientific.
                    if ((src < format.size() && format[src] == '0') ||
                        (src + 1 < format.size() && (format[src] == '+' || format[src] == '-') &&
                         format[src + 1] == '0')) {
                        // The increment in the condition first steps over the sign or the first
                        // zero, then over the remaining zeros. They are counted in the second
                        // pass, when the exponent is written.
                        while (++src < format.size() && format[src] == '0') {
                        }
                        scientific = true;
                    }
                    break;
                default:
                    break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // Commas directly before the point, or at the end of the digits, scale instead of
            // group. With "0,," the count is 2 and the scale drops by 6, so 12345678 prints as 12.
            if (thousandPos == decimalPos) {
                scaleAdjust -= thousandCount * 3;  // "0," divides by a thousand per trailing comma
            } else {
                thousandSeps = true;
            }
        }
        if (!number.digits.empty()) {
            number.scale += scaleAdjust;
            // Without an exponent, the digits to keep are the integer digits plus the decimal
            // placeholders: 3.14159 in "0.00" keeps 1 + 3 - 1 = 3. With one, the placeholders
            // together set the number of significant digits.
            const int keep = scientific ? digitCount : number.scale + digitCount - decimalPos;
            RoundDigits(number, keep, isFloatingPoint);
            // The value vanished in rounding, so the zero section takes over: -0.001 in
            // "0.00;(0.00);zero" starts in the second section and prints "zero". The restart
            // cannot repeat, because a number without digits takes the else branch below.
            if (number.digits.empty()) {
                const std::size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            if (!isFloatingPoint) number.negative = false;
            number.scale = 0;
        }

        // Second pass: write the section with the digits placed.
        firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
        lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
        int digitPos;
        int adjust;
        if (scientific) {
            digitPos = decimalPos;
            adjust = 0;
        } else {
            digitPos = std::max(number.scale, decimalPos);
            // The difference between the integer digits in the number and in the pattern. Positive
            // means digits without a placeholder of their own, negative means placeholders with no
            // digit to show.
            adjust = number.scale - decimalPos;
        }
        // Group separators go after the digit whose position is one above a multiple of three.
        int highestGroup = 0;
        if (thousandSeps) {
            // Counts the integer digits that will really be written, including compulsory zeros,
            // so 5 in "0,000,000" still gets its separators and prints "0,000,005".
            const int totalDigits = digitPos + (adjust < 0 ? adjust : 0);
            const int numDigits = std::max(firstDigit, totalDigits);
            while (numDigits > highestGroup + 3) highestGroup += 3;
        }
        const std::size_t start = out.size();
        // Only the first section gets an automatic minus; a section meant for negatives brings its
        // own signs. The case of scale 0 waits until after the loop, when it is known whether
        // anything was written.
        if (number.negative && section == 0 && number.scale != 0) out += '-';
        // Must be called before digitPos moves on. Each comma lowers highestGroup by three, so the
        // separators come out from left to right at positions 7, 4 and so on.
        auto groupAfter = [&](int position) {
            if (thousandSeps && position > 1 && highestGroup > 0 && position == highestGroup + 1) {
                out += ',';
                highestGroup -= 3;
            }
        };
        const std::string& digits = number.digits;
        std::size_t next = 0;
        bool decimalWritten = false;
        src = section;
        while (src < format.size() && format[src] != '\0' && format[src] != ';') {
            if (IsPerMille(format, src)) {
                out += PER_MILLE;
                src += PER_MILLE.size();
                continue;
            }
            const char ch = format[src++];
            // Surplus integer digits go out just before the first placeholder or point, after any
            // literal text in front. With 1234 in "0", three digits are written here and the
            // placeholder takes the 4.
            if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
                while (adjust > 0) {
                    out += next < digits.size() ? digits[next++] : '0';
                    groupAfter(digitPos);
                    --digitPos;
                    --adjust;
                }
            }
            switch (ch) {
                case '#':
                case '0': {
                    char digit = '\0';
                    if (adjust < 0) {
                        ++adjust;
                        // The number does not reach this far left, so a zero is written only from
                        // the first compulsory position on. The value 5 gives "005" in "000" but
                        // "5" in "##0".
                        digit = digitPos <= firstDigit ? '0' : '\0';
                    } else {
                        // Once the digits run out, zeros continue only up to the last compulsory
                        // decimal, so 1.5 prints as "1.50" in "0.00" and as "1.5" in "0.##".
                        digit = next < digits.size() ? digits[next++] : (digitPos > lastDigit ? '0' : '\0');
                    }
                    if (digit != '\0') {
                        out += digit;
                        groupAfter(digitPos);
                    }
                    --digitPos;
                    break;
                }
                case '.':
                    if (digitPos != 0 || decimalWritten) break;  // repeated points are not echoed
                    // The point is written for compulsory decimals or when digits are left to
                    // follow it, so 5 in "0.##" prints "5" with no trailing point.
                    if (lastDigit < 0 || (decimalPos < digitCount && next < digits.size())) {
                        out += '.';
                        decimalWritten = true;
                    }
                    break;
                case '%':
                    out += '%';
                    break;
                case ',':
                    break;
                case '\'':
                case '"':
                    while (src < format.size() && format[src] != '\0' && format[src] != ch) out += format[src++];
                    if (src < format.size() && format[src] != '\0') ++src;
                    break;
                case '\\':
                    if (src < format.size() && format[src] != '\0') {
                        const std::size_t length = CodePointLength(format, src);
                        out.append(format, src, length);
                        src += length;
                    }
                    break;
                case 'E':
                case 'e': {
                    // Either the section has no exponent or it has already been written; the
                    // letter, its sign and its zeros are then copied as text.
                    if (!scientific) {
                        out += ch;
                        if (src < format.size() && (format[src] == '+' || format[src] == '-')) out += format[src++];
                        while (src < format.size() && format[src] == '0') out += format[src++];
                        break;
                    }
                    bool positiveSign = false;
                    int zeros = 0;
                    if (src < format.size() && format[src] == '0') {
                        ++zeros;
                    } else if (src + 1 < format.size() && format[src] == '+' && format[src + 1] == '0') {
                        positiveSign = true;
                    } else if (src + 1 < format.size() && format[src] == '-' && format[src + 1] == '0') {
                    } else {
                        out += ch;
                        break;
                    }
                    while (++src < format.size() && format[src] == '0') ++zeros;
                    zeros = std::min(zeros, 10);
                    // The mantissa has decimalPos integer digits, so they are taken off the scale.
                    // With "0.0E+00", 12345 rounds to "12" with scale 5 and one digit before the
                    // point, giving "1.2E+04".
                    const int exponent = digits.empty() ? 0 : number.scale - decimalPos;
                    AppendExponent(out, exponent, ch, zeros, positiveSign);
                    // Cleared so that a later exponent in the same section is treated as literal
                    // text.
                    scientific = false;
                    break;
                }
                default:
                    out += ch;
                    break;
            }
        }
        // Covers negative zero and values such as -0.5, whose scale is also 0. The sign goes in at
        // the start of this number's text, not of the whole string, and is dropped if the pattern
        // wrote nothing, as "#" does for zero.
        if (number.negative && section == 0 && number.scale == 0 && out.size() > start) out.insert(start, 1, '-');
        return;
    }
}

// ---- Standard formats ----

template <typename F>
void AppendFloating(std::string& out, F value, std::string_view format) {
    // Non-finite values ignore the format entirely, even an invalid one.
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    const Specifier spec = ParseSpecifier(format);
    const char symbol = spec.symbol;
    const bool lower = symbol >= 'a' && symbol <= 'z';
    const char exponentSymbol = lower ? 'e' : 'E';
    switch (ToUpperAscii(symbol)) {
        case '\0':
            AppendCustom(out, SignificantDigits(value, CustomFormatDigits<F>()), format, true);
            return;
        case 'R':
        case 'G': {
            DecimalNumber number;
            int maxDigits;
            // "R" ignores its precision, and "G0" behaves like "G"; both ask for the shortest text
            // that round-trips.
            if (ToUpperAscii(symbol) == 'R' || spec.precision <= 0) {
                number = ShortestDigits(value);
                // Short numbers still stay in fixed notation up to the round-trip width. The
                // double 1e16 has scale 17 and prints in full, while 1e17 has scale 18 and prints
                // "1E+17".
                maxDigits = std::max(static_cast<int>(number.digits.size()), RoundTripDigits<F>());
            } else {
                number = SignificantDigits(value, spec.precision);
                maxDigits = spec.precision;
            }
            if (number.negative) out += '-';
            AppendGeneral(out, number, maxDigits, exponentSymbol);
            return;
        }
        case 'E': {
            // The precision counts digits after the point, so the one before it is added. "E2"
            // turns 1234.5 into three significant digits, "1.23E+003".
            const int significant = (spec.precision < 0 ? 6 : spec.precision) + 1;
            const DecimalNumber number = SignificantDigits(value, significant);
            if (number.negative) out += '-';
            AppendScientific(out, number, significant, exponentSymbol);
            return;
        }
        case 'F':
        case 'N': {
            const int decimals = spec.precision < 0 ? 2 : spec.precision;
            const DecimalNumber number = FractionDigits(value, decimals);
            if (number.negative) out += '-';
            AppendFixed(out, number, decimals, ToUpperAscii(symbol) == 'N');
            return;
        }
        case 'P': {
            const int decimals = spec.precision < 0 ? 2 : spec.precision;
            // Two extra decimals are rounded for because AppendPercent moves the point two places:
            // 0.12346 at "P2" is rounded to 0.1235 and printed as 12.35 %.
            AppendPercent(out, FractionDigits(value, decimals + 2), decimals);
            return;
        }
        case 'C': {
            const int decimals = spec.precision < 0 ? 2 : spec.precision;
            AppendCurrency(out, FractionDigits(value, decimals), decimals);
            return;
        }
        default:
            throw FormatException(std::string(BAD_SPECIFIER));
    }
}

// Digits come out lowest first into the buffer and are then copied in reverse. The loop runs at
// least once, so zero gives "0", and 64 characters are enough for 64 bits at one bit each.
void AppendRadix(std::string& out, uint64_t bits, int shift, int minDigits, bool lower) {
    const char* alphabet = lower ? "0123456789abcdef" : "0123456789ABCDEF";
    char buffer[64];
    int length = 0;
    const uint64_t mask = (uint64_t{1} << shift) - 1;
    do {
        buffer[length++] = alphabet[bits & mask];
        bits >>= shift;
    } while (bits != 0);
    for (int i = length; i < minDigits; ++i) out += '0';
    while (length > 0) out += buffer[--length];
}

}  // namespace

namespace Detail {

// The value arrives in two forms: magnitude and sign for decimal output, and the raw bit pattern
// for hexadecimal and binary, which show no minus sign.
void AppendInteger(std::string& out, uint64_t magnitude, bool negative, uint64_t bits, int bitWidth,
                   std::string_view format) {
    const Specifier spec = ParseSpecifier(format);
    const char symbol = spec.symbol;
    const char upper = ToUpperAscii(symbol);
    // Plain output skips the DecimalNumber route. For "D" the precision is a minimum digit count
    // that excludes the sign, so -42 with "D5" gives "-00042".
    if ((upper == 'G' && spec.precision < 1) || upper == 'D') {
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
        if (negative) out += '-';
        for (auto written = result.ptr - buffer; written < spec.precision; ++written) out += '0';
        out.append(buffer, result.ptr);
        return;
    }
    if (upper == 'X' || upper == 'B') {
        // Keeps only the bits of the integer's own width, so bits that are all ones print as "FF"
        // for a width of 8. A width of 64 is handled apart because shifting a 64-bit value by 64
        // is undefined.
        const uint64_t mask = bitWidth >= 64 ? ~uint64_t{0} : (uint64_t{1} << bitWidth) - 1;
        AppendRadix(out, bits & mask, upper == 'X' ? 4 : 1, spec.precision, symbol == 'x');
        return;
    }
    DecimalNumber number = IntegerDigits(magnitude, negative);
    const char exponentSymbol = (symbol >= 'a' && symbol <= 'z') ? 'e' : 'E';
    switch (upper) {
        case '\0':
            AppendCustom(out, number, format, false);
            return;
        case 'G':
            // Ties go away from zero here, unlike in the float path: the integer 12250 with "G3"
            // gives "1.23E+04", whereas the same value as a double gives "1.22E+04".
            RoundDigits(number, spec.precision, false);
            if (number.negative) out += '-';
            AppendGeneral(out, number, spec.precision, exponentSymbol);
            return;
        case 'E': {
            const int significant = (spec.precision < 0 ? 6 : spec.precision) + 1;
            RoundDigits(number, significant, false);
            if (number.negative) out += '-';
            AppendScientific(out, number, significant, exponentSymbol);
            return;
        }
        case 'F':
        case 'N': {
            // No rounding is needed, since an integer has no fraction and the decimals are filled
            // with zeros: 1500 with "F2" becomes "1500.00".
            const int decimals = spec.precision < 0 ? 2 : spec.precision;
            if (number.negative) out += '-';
            AppendFixed(out, number, decimals, upper == 'N');
            return;
        }
        case 'P':
            AppendPercent(out, number, spec.precision < 0 ? 2 : spec.precision);
            return;
        case 'C':
            AppendCurrency(out, number, spec.precision < 0 ? 2 : spec.precision);
            return;
        // "R" ends up here as well, as round-trip formatting is offered only for floating-point
        // values.
        default:
            throw FormatException(std::string(BAD_SPECIFIER));
    }
}

}  // namespace Detail

void AppendNumber(std::string& out, double value, std::string_view format) { AppendFloating(out, value, format); }

// Kept separate from the double overload so that the digits are chosen for float precision.
// Widening first would print 0.1f as 0.10000000149011612 instead of 0.1.
void AppendNumber(std::string& out, float value, std::string_view format) { AppendFloating(out, value, format); }

// The empty format is read as "G" without a precision, which gives the shortest text that
// round-trips.
std::string FormatDouble(double value) {
    std::string out;
    AppendFloating(out, value, {});
    return out;
}

std::string FormatFloat(float value) {
    std::string out;
    AppendFloating(out, value, {});
    return out;
}

std::string FormatBool(bool value) { return value ? "True" : "False"; }

std::string FormatNumber(double value, std::string_view format) {
    std::string out;
    AppendFloating(out, value, format);
    return out;
}

std::string FormatNumber(float value, std::string_view format) {
    std::string out;
    AppendFloating(out, value, format);
    return out;
}

}  // namespace Core
