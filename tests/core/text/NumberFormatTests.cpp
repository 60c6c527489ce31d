/*
 * Pins down the exact text of numbers in the invariant culture, mostly through tables of value,
 * format and expected text. With no format a floating-point value gets the shortest digits that
 * identify it; a standard format is one letter with an optional precision; other patterns are
 * custom formats. Rounding depends on the path taken: standard formats round the exact binary
 * value with ties to even, custom formats first cut a double to fifteen digits and round halves
 * away from zero, and integers round a 5 up. The type of the argument matters too, since it
 * decides the digits of a float and the width of hex.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/errors/Exception.h"
#include "core/text/NumberFormat.h"

using namespace Core;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

// Separate from DoubleCase because storing the value as a double would select the double
// conversion and change the expected digits.
struct FloatCase {
    float value;
    const char* format;
    const char* expected;
};

// Holds int64_t, so every row is formatted at 64 bits. Narrower types are covered by the hex test.
struct IntegerCase {
    int64_t value;
    const char* format;
    const char* expected;
};

}  // namespace

TEST(NumberFormat, DoubleDefaultTextIsTheShortestThatReadsBack) {
    // Plain notation runs from 0.0001 up to 1e16; 1e-5 and 1e17 already use an exponent of at
    // least two digits. 123e20 lies exactly halfway between two doubles and is stored as the upper
    // one, about 1.05 million higher. The expected text is therefore the 17-digit
    // 1.2300000000000001E+22, which lies inside the double's interval, and not 1.23E+22, which
    // sits on its edge.
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {0.1, "0.1"},
        {1e-5, "1E-05"},
        {0.0001, "0.0001"},
        {100000000000000000000.0, "1E+20"},
        {1e17, "1E+17"},
        {1e16, "10000000000000000"},  // fixed while the exponent fits in 17 digits
        {123456789012345680.0, "1.2345678901234568E+17"},
        {-60.0, "-60"},
        {1.5, "1.5"},
        {3.141592653589793, "3.141592653589793"},
        {1.618033988749895, "1.618033988749895"},
        {123e20, "1.2300000000000001E+22"},
        {0.1 + 0.2, "0.30000000000000004"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), "5E-324"},
        {0.0, "0"},
        {-0.0, "-0"},
        {NaN, "NaN"},
        {Inf, "Infinity"},
        {-Inf, "-Infinity"},
    };
    for (const auto& c : cases) {
        // No format, "R" and "G" must all lead to the same shortest text.
        EXPECT_EQ(FormatDouble(c.value), c.expected) << c.expected;
        EXPECT_EQ(FormatNumber(c.value, "R"), c.expected) << c.expected;
        EXPECT_EQ(FormatNumber(c.value, "G"), c.expected) << c.expected;
    }
}

TEST(NumberFormat, FloatDefaultTextIsTheShortestForTheFloat) {
    // 123456789 is stored in a float as 123456792. Eight digits, 12345679, are enough to identify
    // it, and a zero fills the last place. The switch to an exponent comes between 1e8 and 1e9,
    // earlier than for a double.
    const struct {
        float value;
        const char* expected;
    } cases[] = {
        {1.0f / 3, "0.33333334"},
        {0.1f, "0.1"},
        {123456789.0f, "123456790"},  // 8 digits, exponent within the float's 9
        {1e8f, "100000000"},
        {1e9f, "1E+09"},
        {16777216.0f, "16777216"},
        {-4567.89101f, "-4567.891"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
        {1e-5f, "1E-05"},
        {-0.0f, "-0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFloat(c.value), c.expected) << c.expected;
    }
    // The same value as a double shows its binary tail.
    EXPECT_EQ(FormatDouble(0.1f), "0.10000000149011612");
}

TEST(NumberFormat, DoubleStandardFormats) {
    // Without a precision F, N, P and C give two decimals and E gives six. G switches to an
    // exponent once the exponent reaches the precision: 100 has exponent 2, so G2 gives "1E+02". P
    // multiplies by a hundred first, so 0.12345 becomes 12.345 and P1 gives "12.3 %". A negative
    // value that rounds to zero keeps its minus sign, as in "-0.00". G writes at least two
    // exponent digits, E at least three.
    const DoubleCase cases[] = {
        // General with a precision: significant digits, trailing zeros dropped.
        {0.1, "G17", "0.10000000000000001"},
        {1e-5, "G17", "1.0000000000000001E-05"},
        {0.5, "G17", "0.5"},
        {100.0, "G2", "1E+02"},
        {1234.5, "G4", "1234"},  // an exact tie goes to the even digit
        {1235.5, "G4", "1236"},
        {12345.678, "g3", "1.23e+04"},
        {1e-5, "g", "1e-05"},
        {0.1, "G0", "0.1"},
        // Fixed point: the exact binary value, correctly rounded, ties to even.
        {2.5, "F0", "2"},
        {3.5, "F0", "4"},
        {0.5, "F0", "0"},
        {1.5, "F0", "2"},
        {0.125, "F2", "0.12"},
        {0.375, "F2", "0.38"},
        {0.35, "F1", "0.3"},  // 0.34999999999999997779...
        {0.05, "F1", "0.1"},  // 0.05000000000000000277...
        {0.0046, "F2", "0.00"},
        {1.0, "F1", "1.0"},
        {12345.6789, "F", "12345.68"},
        {0.1, "F17", "0.10000000000000001"},
        {0.1, "F20", "0.10000000000000000555"},
        {-0.001, "F2", "-0.00"},
        {-0.0, "f1", "-0.0"},
        {1e21, "F0", "1000000000000000000000"},
        // Number: groups of three.
        {1234567.891, "N2", "1,234,567.89"},
        {-1234.5, "N0", "-1,234"},
        {999.999, "N2", "1,000.00"},
        {0.5, "N", "0.50"},
        {123.0, "n0", "123"},
        // Exponential: at least three exponent digits.
        {1234.5678, "E2", "1.23E+003"},
        {0.0, "E", "0.000000E+000"},
        {-1.0, "e3", "-1.000e+000"},
        {1e-10, "E0", "1E-010"},
        // Percent and currency in the invariant culture.
        {0.5, "P", "50.00 %"},
        {0.12345, "P1", "12.3 %"},
        {-0.25, "P0", "-25 %"},
        {12.5, "P0", "1,250 %"},
        {1234.5, "C", "\u00A41,234.50"},
        {-2.0, "C0", "(\u00A42)"},
        // Non-finite values ignore the format, even an invalid one.
        {NaN, "F2", "NaN"},
        {Inf, "N", "Infinity"},
        {-Inf, "E", "-Infinity"},
        {NaN, "Y", "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
    }
}

TEST(NumberFormat, FloatStandardFormatsUseTheFloatsExactValue) {
    // A float converts to double exactly, so the digits come from the float's stored value: 0.1f
    // is 0.100000001490116..., which G9 cuts to 0.100000001. Only "R" looks for the shortest text.
    // 1.25f is an exact tie and goes to the even digit, 1.2.
    const FloatCase cases[] = {
        {0.1f, "G9", "0.100000001"},
        {0.1f, "F17", "0.10000000149011612"},
        {2.5f, "F0", "2"},
        {1.25f, "F1", "1.2"},
        {1234.5f, "N1", "1,234.5"},
        {0.1f, "R", "0.1"},
        {std::numeric_limits<float>::infinity(), "F1", "Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
    }
}

TEST(NumberFormat, IntegerStandardFormats) {
    // The precision of D counts digits without the sign, so -42 with D5 is "-00042". 12355 with G4
    // gives 1.236E+04, while the double 1234.5 with G4 goes down to 1234. INT64_MIN has no
    // positive counterpart in int64_t, so its digits cannot be had by simply negating it.
    const IntegerCase cases[] = {
        {0, "", "0"},
        {42, "D5", "00042"},
        {-42, "D5", "-00042"},
        {42, "d", "42"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {1234567, "N0", "1,234,567"},
        {1234, "N", "1,234.00"},
        {-5, "F1", "-5.0"},
        {12345, "G3", "1.23E+04"},
        {12355, "G4", "1.236E+04"},  // integers are exact, so a 5 rounds up
        {123, "G5", "123"},
        {1234, "E2", "1.23E+003"},
        {1235, "E2", "1.24E+003"},
        {5, "P0", "500 %"},
        {-7, "C", "(\u00A47.00)"},
        {5, "B8", "00000101"},
        {INT64_MIN, "D", "-9223372036854775808"},
        {INT64_MAX, "N0", "9,223,372,036,854,775,807"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
    }
}

TEST(NumberFormat, HexUsesTheTwosComplementOfTheTypesWidth) {
    // The braces fix the type, and the type fixes the number of digits: -1 gives eight F's as
    // int32_t and four as int16_t. For int8_t, -2 is 256 - 2 = 254, which is "fe".
    EXPECT_EQ(FormatNumber(int32_t{-1}, "X"), "FFFFFFFF");
    EXPECT_EQ(FormatNumber(int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(FormatNumber(int16_t{-1}, "X"), "FFFF");
    EXPECT_EQ(FormatNumber(int8_t{-2}, "x"), "fe");
    EXPECT_EQ(FormatNumber(uint64_t{UINT64_MAX}, ""), "18446744073709551615");
    EXPECT_EQ(FormatNumber(INT32_MIN, ""), "-2147483648");
    EXPECT_EQ(FormatNumber(uint8_t{200}, "D4"), "0200");
}

TEST(NumberFormat, CustomFormatsRoundHalfAwayFromZeroOnFifteenDigits) {
    // 0.125 gives 0.13 here but 0.12 with F2. 1234567 with a trailing comma becomes 1234.567 and
    // rounds to "1,235". Up to three sections serve positive, negative and zero values; a negative
    // section replaces the automatic minus sign, so -5 with "0;(0)" is "(5)". Quotes or a
    // backslash make the # a plain character.
    const DoubleCase cases[] = {
        {2.5, "0", "3"},
        {0.125, "0.00", "0.13"},
        {123.456, "0.0", "123.5"},
        {1.0, "0.##", "1"},
        {0.5, "#.##", ".5"},
        {1234.5678, "#,##0.00", "1,234.57"},
        {1234567.0, "#,##0,", "1,235"},  // a trailing comma divides by a thousand
        {0.5, "0%", "50%"},
        {12345.0, "0.00E+00", "1.23E+04"},
        {0.00012, "0.0e0", "1.2e-4"},
        {-0.001, "0.00", "-0.00"},
        {-5.0, "0;(0)", "(5)"},
        {0.0, "0.0;-0.0;zero", "zero"},
        {0.001, "0.0;-0.0;zero", "zero"},  // rounds to zero, so the zero section is used
        {0.0, "#", ""},
        {7.0, "'#'0", "#7"},
        {7.0, "\\#0", "#7"},
        {1.0 / 3, "0.00000000000000000", "0.33333333333333300"},  // only fifteen digits exist
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
    }
    // Integers accept custom patterns as well.
    EXPECT_EQ(FormatNumber(42, "000"), "042");
    EXPECT_EQ(FormatNumber(-1234, "#,##0"), "-1,234");
    EXPECT_EQ(FormatNumber(-3, "0;minus 0"), "minus 3");
}

TEST(NumberFormat, InvalidStandardSpecifiersThrow) {
    // The auto parameter keeps the argument's type, so the overload meant for each call is the one
    // tested. D and X are refused for floating-point values and R for integers, though each is
    // valid for the other kind. A known letter also fails when its precision is too large.
    const auto expectBad = [](auto value, const char* format) {
        try {
            FormatNumber(value, format);
            ADD_FAILURE() << "no error for " << format;
        } catch (const FormatException& error) {
            EXPECT_EQ(error.Message(), "Format specifier was invalid.") << format;
        }
    };
    expectBad(1.0, "D");
    expectBad(1.0, "X2");
    expectBad(1.0, "Y");
    expectBad(1.0, "F1000000000");
    expectBad(1.0f, "Q");
    expectBad(1, "R");
    expectBad(1, "Y");
    expectBad(int64_t{1}, "Z9");
}

TEST(NumberFormat, AppendNumberAddsToExistingText) {
    std::string text = "score ";
    // Nothing is put between the old text and the number, so the second call turns "score 50 %"
    // into "score 50 %3".
    AppendNumber(text, 0.5, "P0");
    AppendNumber(text, 3);
    EXPECT_EQ(text, "score 50 %3");
    EXPECT_EQ(FormatBool(true), "True");
    EXPECT_EQ(FormatBool(false), "False");
}
