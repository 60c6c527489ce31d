/*
 * Checks rounding where ties go to the even neighbour, for whole numbers and for a given number of
 * decimal digits, and the integer conversions that round the same way before they test the range.
 * Tables of inputs and expected results drive many of the cases. Calls that must fail sit in try
 * blocks with ADD_FAILURE right after them, so a call that returns normally also fails the test.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

#include "core/errors/Exception.h"
#include "core/text/Rounding.h"

using namespace Core;

TEST(Rounding, HalvesGoToTheEvenInteger) {
    // 0.49999999999999994 is the largest double below 0.5; adding 0.5 and taking the floor would
    // give 1, so that row rules the shortcut out.
    const struct {
        double value;
        double expected;
    } cases[] = {
        {0.5, 0.0},
        {1.5, 2.0},
        {2.5, 2.0},
        {3.5, 4.0},
        {-0.5, -0.0},
        {-1.5, -2.0},
        {-2.5, -2.0},
        {2.4, 2.0},
        {2.6, 3.0},
        {-2.6, -3.0},
        {7.0, 7.0},
        {0.49999999999999994, 0.0},
        {4503599627370497.0, 4503599627370497.0},  // 2^52 + 1 is already whole
        {4503599627370495.5, 4503599627370496.0},
    };
    for (const auto& c : cases) {
        // 0.0 == -0.0 holds, so the -0.5 row cannot prove the sign of its result; that takes
        // signbit.
        EXPECT_EQ(RoundHalfToEven(c.value), c.expected) << c.value;
    }
    EXPECT_TRUE(std::signbit(RoundHalfToEven(-0.4)));  // the sign of zero survives
    // NaN is unequal even to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(RoundHalfToEven(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(RoundHalfToEven(-std::numeric_limits<double>::infinity()), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(RoundHalfToEven(2.5f), 2.0f);
    EXPECT_EQ(RoundHalfToEven(-3.5f), -4.0f);
}

TEST(Rounding, IgnoresTheFloatingPointRoundingMode) {
    const int saved = std::fegetround();
    std::fesetround(FE_UPWARD);
    const double down = RoundHalfToEven(2.5);
    const double up = RoundHalfToEven(3.5);
    // The mode is restored before the checks so that upward rounding cannot leak into them or into
    // later tests.
    std::fesetround(saved);
    EXPECT_EQ(down, 2.0);
    EXPECT_EQ(up, 4.0);
}

TEST(Rounding, DigitsScaleRoundAndScaleBack) {
    // The tie is judged on the scaled double, not on the decimal text: 1.005 * 100 falls just
    // below 100.5 and gives 1.0, while 0.375 * 100 is exactly 37.5 and goes to 38.
    const struct {
        double value;
        int digits;
        double expected;
    } cases[] = {
        {2.675, 2, 2.68},  // 2.675 * 100 rounds to exactly 267.5 in double arithmetic
        {0.285, 2, 0.28},  // 0.285 * 100 is 28.499999999999996
        {0.125, 2, 0.12},  // an exact tie goes to even
        {0.375, 2, 0.38}, {1.005, 2, 1.0}, {12.5, 0, 12.0}, {-2.345, 1, -2.3}, {1.23456789, 15, 1.23456789},
        {1e16, 2, 1e16},  // large values come back unchanged
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfToEven(c.value, c.digits), c.expected) << c.value << " " << c.digits;
    }
    EXPECT_EQ(RoundHalfToEven(0.125f, 2), 0.12f);
}

TEST(Rounding, DigitsOutsideTheSupportedRangeThrow) {
    for (int digits : {-1, 16}) {
        try {
            RoundHalfToEven(1.0, digits);
            ADD_FAILURE() << digits;
        } catch (const ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), "digits");
            EXPECT_EQ(error.Message(), "Rounding digits must be between 0 and 15, inclusive.");
        }
    }
    try {
        // Seven digits are valid for a double; the float overload stops at 6.
        RoundHalfToEven(1.0f, 7);
        ADD_FAILURE();
    } catch (const ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.Message(), "Rounding digits must be between 0 and 6, inclusive.");
    }
}

TEST(Rounding, ConvertToInt32RoundsHalvesToEvenAndChecksRange) {
    EXPECT_EQ(ConvertToInt32(2.5), 2);
    EXPECT_EQ(ConvertToInt32(3.5), 4);
    EXPECT_EQ(ConvertToInt32(-2.5), -2);
    EXPECT_EQ(ConvertToInt32(2147483647.4), 2147483647);
    EXPECT_EQ(ConvertToInt32(-2147483648.5), -2147483648);
    // 2147483647.5 ties to the even 2147483648, one past the maximum, whereas -2147483648.5 above
    // ties back to the minimum and fits.
    for (double value : {2147483647.5, -2147483649.0, std::numeric_limits<double>::quiet_NaN(),
                         std::numeric_limits<double>::infinity()}) {
        try {
            ConvertToInt32(value);
            ADD_FAILURE() << value;
        } catch (const OverflowException& error) {
            EXPECT_EQ(error.Message(), "Value was either too large or too small for an Int32.");
        }
    }
}

TEST(Rounding, ConvertToInt64RoundsHalvesToEvenAndChecksRange) {
    EXPECT_EQ(ConvertToInt64(4.5), 4);
    EXPECT_EQ(ConvertToInt64(-9.5), -10);
    EXPECT_EQ(ConvertToInt64(-9223372036854775808.0), INT64_MIN);
    // 9223372036854775808.0 is 2^63, one more than INT64_MAX, which a double cannot hold exactly;
    // a bound converted to double would round up to this very value.
    for (double value : {9223372036854775808.0, 1e19, std::numeric_limits<double>::quiet_NaN()}) {
        try {
            ConvertToInt64(value);
            ADD_FAILURE() << value;
        } catch (const OverflowException& error) {
            EXPECT_EQ(error.Message(), "Arithmetic operation resulted in an overflow.");
        }
    }
}
