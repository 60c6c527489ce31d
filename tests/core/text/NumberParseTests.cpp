/*
 * Checks reading numbers from text: which syntax each style accepts, what happens outside the
 * range, and how decimals round to the nearest binary value. Parse functions throw FormatException
 * or OverflowException, while the Try functions report failure by their return value and, where
 * tested, set the result to zero. Integers out of range are an overflow; doubles and floats become
 * infinity or zero instead. The last test ties parsing to formatting, since text written by one
 * must read back to the same value through the other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/errors/Exception.h"
#include "core/text/NumberFormat.h"
#include "core/text/NumberParse.h"

using namespace Core;
using namespace std::string_literals;

namespace {

enum class Outcome { Value, Format, Overflow };

// The text is a std::string and not a char pointer because one row contains NUL characters.
// Failing rows expect the value 0, which is what TryParseInt32 leaves behind.
struct Int32Case {
    std::string text;
    Outcome outcome;
    int32_t value;
};

}  // namespace

TEST(NumberParse, Int32FollowsIntegerStyle) {
    // The default style takes white space on both sides and one sign directly before the digits,
    // so "+7" is read but "- 1", "+-1" and "12-" are not. The s suffix on the NUL row keeps both
    // NULs; a plain literal would be cut at the first one. The two limits and their neighbours one
    // step outside pin the range exactly.
    const Int32Case cases[] = {
        {" 42 ", Outcome::Value, 42},
        {"+7", Outcome::Value, 7},
        {"-0", Outcome::Value, 0},
        {"0042", Outcome::Value, 42},
        {"\t\n-12\r\v\f", Outcome::Value, -12},
        {"2147483647", Outcome::Value, INT32_MAX},
        {"-2147483648", Outcome::Value, INT32_MIN},
        {"12\0\0"s, Outcome::Value, 12},  // trailing NULs are ignored, as the runtime does
        {"2147483648", Outcome::Overflow, 0},
        {"-2147483649", Outcome::Overflow, 0},
        {"99999999999999999999999", Outcome::Overflow, 0},
        {"99999999999x", Outcome::Format, 0},  // the syntax is checked before the range
        {"1,000", Outcome::Format, 0},
        {"1.0", Outcome::Format, 0},
        {"", Outcome::Format, 0},
        {"   ", Outcome::Format, 0},
        {"1 2", Outcome::Format, 0},
        {"- 1", Outcome::Format, 0},
        {"+-1", Outcome::Format, 0},
        {"--1", Outcome::Format, 0},
        {"1e3", Outcome::Format, 0},
        {"0x1F", Outcome::Format, 0},
        {"\u0663", Outcome::Format, 0},  // a non-ASCII digit
        {"12-", Outcome::Format, 0},
    };
    for (const auto& c : cases) {
        // No row expects -99, so a parse that leaves the result untouched is noticed.
        int32_t result = -99;
        const bool ok = TryParseInt32(c.text, result);
        EXPECT_EQ(ok, c.outcome == Outcome::Value) << "'" << c.text << "'";
        EXPECT_EQ(result, c.value) << "'" << c.text << "'";
        // ParseInt32 throws before its comparison is made, so a failing row goes straight to a
        // handler. The outcome is checked on each of the three paths: returning normally on a bad
        // row, or throwing the wrong kind of exception, is reported too.
        try {
            EXPECT_EQ(ParseInt32(c.text), c.value) << "'" << c.text << "'";
            EXPECT_EQ(c.outcome, Outcome::Value) << "'" << c.text << "'";
        } catch (const FormatException& error) {
            EXPECT_EQ(c.outcome, Outcome::Format) << "'" << c.text << "'";
            EXPECT_EQ(error.Message(), "The input string '" + c.text + "' was not in a correct format.");
        } catch (const OverflowException& error) {
            EXPECT_EQ(c.outcome, Outcome::Overflow) << "'" << c.text << "'";
            EXPECT_EQ(error.Message(), "Value was either too large or too small for an Int32.");
        }
    }
}

TEST(NumberParse, Int64CoversItsWholeRange) {
    EXPECT_EQ(ParseInt64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(ParseInt64(" -9223372036854775808"), INT64_MIN);
    // Starts at 5 to show that a failed parse resets it to 0.
    int64_t result = 5;
    EXPECT_FALSE(TryParseInt64("9223372036854775808", result));
    EXPECT_EQ(result, 0);
    try {
        // One below INT64_MIN. The lower limit reaches one further from zero than the upper, so
        // the sign must be taken into account in the range check.
        ParseInt64("-9223372036854775809");
        ADD_FAILURE() << "no overflow";
    } catch (const OverflowException& error) {
        EXPECT_EQ(error.Message(), "Value was either too large or too small for an Int64.");
    }
    EXPECT_THROW(ParseInt64("abc"), FormatException);
}

TEST(NumberParse, OtherIntegerWidthsNameTheirOwnType) {
    uint8_t byte = 0;
    EXPECT_EQ(TryParseInteger("255", NumberStyles::Integer, byte), NumberParseStatus::Ok);
    EXPECT_EQ(byte, 255);
    EXPECT_EQ(TryParseInteger("256", NumberStyles::Integer, byte), NumberParseStatus::Overflow);
    uint32_t unsignedValue = 1;
    // A minus sign is valid syntax even for an unsigned type. "-0" is simply zero, and "-1" is an
    // overflow and not a format error.
    EXPECT_EQ(TryParseInteger("-0", NumberStyles::Integer, unsignedValue), NumberParseStatus::Ok);
    EXPECT_EQ(TryParseInteger("-1", NumberStyles::Integer, unsignedValue), NumberParseStatus::Overflow);
    // Lambdas without captures convert to plain function pointers. Each fixes its own template
    // type, so a single table can cover six integer types.
    const struct {
        void (*parse)();
        const char* message;
    } cases[] = {
        {[] { ParseInteger<int8_t>("128"); }, "Value was either too large or too small for a signed byte."},
        {[] { ParseInteger<uint8_t>("-1"); }, "Value was either too large or too small for an unsigned byte."},
        {[] { ParseInteger<int16_t>("40000"); }, "Value was either too large or too small for an Int16."},
        {[] { ParseInteger<uint16_t>("70000"); }, "Value was either too large or too small for a UInt16."},
        {[] { ParseInteger<uint32_t>("4294967296"); }, "Value was either too large or too small for a UInt32."},
        {[] { ParseInteger<uint64_t>("18446744073709551616"); },
         "Value was either too large or too small for a UInt64."},
    };
    for (const auto& c : cases) {
        try {
            c.parse();
            ADD_FAILURE() << c.message;
        } catch (const OverflowException& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

TEST(NumberParse, IntegerStylesWidenTheSyntax) {
    // Styles are bit flags that are joined with |, here the default syntax plus group separators.
    EXPECT_EQ(ParseInt32("1,000,000", NumberStyles::Integer | NumberStyles::AllowThousands), 1000000);
    EXPECT_EQ(ParseInt32("5.00", NumberStyles::Integer | NumberStyles::AllowDecimalPoint), 5);
    EXPECT_EQ(ParseInt32("1e3", NumberStyles::Float), 1000);
    // The exponent is applied before the check for a fraction: 2500e-2 is exactly 25, so it counts
    // as an integer although the exponent is negative.
    EXPECT_EQ(ParseInt32("2500e-2", NumberStyles::Float), 25);
    // A fraction that is not zero cannot be an integer: the runtime calls it an overflow.
    EXPECT_THROW(ParseInt32("5.5", NumberStyles::Float), OverflowException);
    // None permits digits alone, without even a leading space. In the line below, allowing leading
    // white space does not allow a sign.
    EXPECT_THROW(ParseInt32(" 5", NumberStyles::None), FormatException);
    EXPECT_THROW(ParseInt32("-5", NumberStyles::AllowLeadingWhite), FormatException);
}

TEST(NumberParse, DoubleReadsTheRuntimesFloatSyntax) {
    // Out-of-range text is not an error here: 1e400 reads as infinity and 1e-400 as zero. One row
    // has an exponent too long for a 64-bit integer and must still give infinity. 9007199254740993
    // is 2^53 + 1, halfway between the doubles ending in 992 and 994, and goes to the first, whose
    // last bit is even.
    const struct {
        std::string text;
        double value;
    } cases[] = {
        {"1.5", 1.5},
        {" -2.5e3 ", -2500.0},
        {"1,000.25", 1000.25},  // the default style allows group separators
        {".5", 0.5},
        {"5.", 5.0},
        {"+0.125", 0.125},
        {"1E-05", 1e-5},
        {"0.1", 0.1},
        {"0.30000000000000004", 0.1 + 0.2},
        {"9007199254740993", 9007199254740992.0},  // a tie reads to the even neighbour
        {"0.1000000000000000055511151231257827021181583404541015625", 0.1},
        {"2.2250738585072011e-308", 2.2250738585072011e-308},
        {"1e400", std::numeric_limits<double>::infinity()},
        {"-1e400", -std::numeric_limits<double>::infinity()},
        {"1e-400", 0.0},
        {"000000000000000000000000000000000001", 1.0},
        {"1e99999999999999999999", std::numeric_limits<double>::infinity()},
        {"Infinity", std::numeric_limits<double>::infinity()},
        {" -infinity ", -std::numeric_limits<double>::infinity()},
        {"+Infinity", std::numeric_limits<double>::infinity()},
    };
    for (const auto& c : cases) {
        // No row expects -1, so a result that was not written shows up.
        double result = -1;
        EXPECT_TRUE(TryParseDouble(c.text, result)) << c.text;
        EXPECT_EQ(result, c.value) << c.text;
        EXPECT_EQ(ParseDouble(c.text), c.value) << c.text;
    }
    // NaN is not equal to itself, so these texts cannot go into the table above and are checked
    // with isnan.
    for (const char* text : {"NaN", "nan", " +NaN", "-NaN"}) {
        EXPECT_TRUE(std::isnan(ParseDouble(text))) << text;
    }
    // -0.0 == 0.0 is true, so only the sign bit can show that the minus sign was kept.
    EXPECT_TRUE(std::signbit(ParseDouble("-0")));
    EXPECT_TRUE(std::signbit(ParseDouble("-0.0e5")));
}

TEST(NumberParse, DoubleRejectsWhatTheRuntimeRejects) {
    // These need at least one digit in the number and, after an "e", in the exponent. A group
    // separator must follow a digit and come before the decimal point, which rules out ",1" and
    // "1.5,0". "Inf" is not accepted as short for "Infinity", and a no-break space does not count
    // as white space.
    for (const char* text : {"", " ", ".", "e5", "1e", "1e+", "1.2.3", "1_0", "0x10", "Inf", "- 1", "1,5e", ",1",
                             "1.5,0", "NaN1", "\u00A01"}) {
        // Starts at 7 to show that a failed parse writes zero.
        double result = 7;
        EXPECT_FALSE(TryParseDouble(text, result)) << text;
        EXPECT_EQ(result, 0.0) << text;
        try {
            ParseDouble(text);
            ADD_FAILURE() << text;
        } catch (const FormatException& error) {
            EXPECT_EQ(error.Message(), "The input string '" + std::string(text) + "' was not in a correct format.");
        }
    }
    // The strict style the design uses for saved values refuses group separators.
    double result = 0;
    // The same text fails with the Float style and reads as 1000 with the default one. A comma
    // meant as a decimal point would be taken for a group separator by the default.
    EXPECT_FALSE(TryParseDouble("1,000", NumberStyles::Float, result));
    EXPECT_TRUE(TryParseDouble("1,000", result));
    EXPECT_EQ(result, 1000.0);
}

TEST(NumberParse, FloatIsRoundedOnceFromTheDecimalText) {
    EXPECT_EQ(ParseFloat("0.1"), 0.1f);
    // 16777217 is 2^24 + 1, halfway between two floats, and goes to the even one below. 3.5e38
    // lies above the largest float, about 3.4028235e38, so the next line gives infinity. 1e-50 is
    // far below the smallest float and gives zero.
    EXPECT_EQ(ParseFloat("16777217"), 16777216.0f);
    EXPECT_EQ(ParseFloat("3.5e38"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(ParseFloat("1e-50"), 0.0f);
    // Just above the midpoint between 1 and the next float: reading through a double would land exactly on the
    // midpoint and round down to 1.
    EXPECT_EQ(ParseFloat("1.00000005960464477550"), 1.00000012f);
    float result = 3;
    EXPECT_FALSE(TryParseFloat("one", result));
    EXPECT_EQ(result, 0.0f);
}

TEST(NumberParse, FormattedTextReadsBackToTheSameValue) {
    // Includes the smallest and largest positive doubles and 123e20, whose short decimal form
    // falls on a rounding boundary.
    const double doubles[] = {0.1, 1.0 / 3, 1e-5, 123e20, 5e-324, 1.7976931348623157e308, -2.5, 1e16, 0.0046};
    for (double value : doubles) {
        EXPECT_EQ(ParseDouble(FormatDouble(value)), value) << FormatDouble(value);
        // Seventeen significant digits are enough to identify any double, so G17 must read back
        // exactly even where it is longer than the shortest text.
        EXPECT_EQ(ParseDouble(FormatNumber(value, "G17")), value) << FormatNumber(value, "G17");
    }
    const float floats[] = {0.1f, 1.0f / 3, 123456789.0f, 1e-45f, 3.4028235e38f};
    for (float value : floats) {
        // Both steps must stay in float. FormatFloat writes only the digits a float needs, so
        // reading them as a double would give a different value, for example for 0.1f.
        EXPECT_EQ(ParseFloat(FormatFloat(value)), value) << FormatFloat(value);
    }
}
