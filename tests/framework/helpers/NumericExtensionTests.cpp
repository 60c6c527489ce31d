// Clamp over any ordered type, decimal truncation toward zero, parity of negative numbers.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/errors/Exception.h"
#include "framework/helpers/NumericExtension.h"

namespace NumericExtension = Modules::General::NumericExtension;

// Checks clamping to a range, cutting a float to a number of decimals, and parity, including
// negative numbers and values that do not fit an int.
TEST(NumericExtension, ClampWorksForAnyOrderedType) {
    EXPECT_EQ(NumericExtension::Clamp(5, 0, 3), 3);
    EXPECT_EQ(NumericExtension::Clamp(-5, 0, 3), 0);
    EXPECT_EQ(NumericExtension::Clamp(2, 0, 3), 2);
    EXPECT_EQ(NumericExtension::Clamp(1.5f, 0.0f, 1.0f), 1.0f);
    // Strings clamp by their own ordering: "m" sorts after the upper bound "k".
    EXPECT_EQ(NumericExtension::Clamp(std::string("m"), std::string("a"), std::string("k")), "k");
}

TEST(NumericExtension, CutTruncatesTowardZero) {
    struct Case {
        float value;
        int tail;
        float expected;
    };
    // With tail 2, 1.239 scales to 123.9, is cut to 123 and becomes 1.23. A negative tail cuts
    // before the point: 123 becomes 12 and then 120.
    const Case cases[] = {
        {1.239f, 2, 1.23f}, {-1.239f, 2, -1.23f}, {1.999f, 0, 1.0f},
        {-0.5f, 0, 0.0f},   {12.5f, 1, 12.5f},    {123.0f, -1, 120.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(NumericExtension::Cut(c.value, c.tail), c.expected) << c.value;
}

TEST(NumericExtension, CutOutsideTheIntRangeFails) {
    EXPECT_THROW(NumericExtension::Cut(3.0e9f, 0), Core::OverflowException);
    // 30 itself fits an int, but scaled by nine decimals it is 3e10, which does not.
    EXPECT_THROW(NumericExtension::Cut(30.0f, 9), Core::OverflowException);
    EXPECT_THROW(NumericExtension::Cut(std::numeric_limits<float>::quiet_NaN(), 1), Core::OverflowException);
}

TEST(NumericExtension, ParityUsesTheLowestBit) {
    EXPECT_TRUE(NumericExtension::IsEven(0));
    // The remainder of -3 by 2 is -1 in C++, so a test for 1 would miss it; the lowest bit is set
    // either way.
    EXPECT_TRUE(NumericExtension::IsOdd(-3));
    EXPECT_FALSE(NumericExtension::IsEven(-3));
    EXPECT_TRUE(NumericExtension::IsEven(-4));
    EXPECT_TRUE(NumericExtension::IsOdd(7));
}
