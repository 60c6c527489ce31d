/*
 * Pins TimeSpan as a signed count of 100 ns ticks: how it is built from parts or doubles, split
 * into components, calculated with, and written and read as text. Much of it works at the limits
 * of the 64-bit range, where a result has to throw instead of wrapping. The exception type depends
 * on the way in: constructors report ArgumentOutOfRangeException, while operators, double
 * factories and Parse report OverflowException. TryParse only returns false.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "core/time/TimeSpan.h"

using namespace Core;

namespace {
constexpr const char* kTooLong = "TimeSpan overflowed because the duration is too long.";
}

TEST(TimeSpan, ComponentsCarryTheSpanSign) {
    TimeSpan positive(1, 2, 3, 4, 5);
    // One day is 864000000000 ticks, two hours 72000000000, three minutes 1800000000, four seconds
    // 40000000 and five milliseconds 50000, which add up to this number.
    EXPECT_EQ(positive.Ticks(), 937840050000);
    EXPECT_EQ(positive.Days(), 1);
    EXPECT_EQ(positive.Hours(), 2);
    EXPECT_EQ(positive.Minutes(), 3);
    EXPECT_EQ(positive.Seconds(), 4);
    EXPECT_EQ(positive.Milliseconds(), 5);

    TimeSpan negative = -positive;
    // Components are cut toward zero, so each one turns negative; the span is not expressed as day
    // -2 plus positive hours.
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -2);
    EXPECT_EQ(negative.Minutes(), -3);
    EXPECT_EQ(negative.Seconds(), -4);
    EXPECT_EQ(negative.Milliseconds(), -5);

    // Out-of-range parts carry over.
    EXPECT_EQ(TimeSpan(0, 90, 0), TimeSpan(1, 30, 0));
    EXPECT_EQ(TimeSpan(0, 0, -1).Ticks(), -TimeSpan::TicksPerSecond);
}

TEST(TimeSpan, TotalsAreFractional) {
    TimeSpan span = TimeSpan::FromMinutes(90);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(span.TotalDays(), 1.5 / 24);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 90);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 5400);
    // FromTicks keeps the exact count: 15000 ticks at 10000 per millisecond are 1.5 ms.
    EXPECT_DOUBLE_EQ(TimeSpan::FromTicks(15000).TotalMilliseconds(), 1.5);
}

TEST(TimeSpan, DoubleFactoriesRoundToMilliseconds) {
    struct Case {
        TimeSpan actual;
        int64_t ticks;
    };
    // Doubles are rounded to the nearest whole millisecond, the same way on both sides of zero:
    // 1.6 ms becomes 2 ms or 20000 ticks, -1.6 ms becomes -20000, and 0.4 ms vanishes.
    const Case cases[] = {
        {TimeSpan::FromSeconds(2.5), 25000000},     {TimeSpan::FromMilliseconds(1.6), 20000},
        {TimeSpan::FromMilliseconds(-1.6), -20000}, {TimeSpan::FromMilliseconds(0.4), 0},
        {TimeSpan::FromDays(1), 864000000000},      {TimeSpan::FromHours(-0.5), -18000000000},
        {TimeSpan::FromMinutes(0.0001), 60000},  // 6 ms
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual.Ticks(), c.ticks);
}

TEST(TimeSpan, DoubleFactoriesRejectNaNAndHugeValues) {
    try {
        // NaN compares false with any bound, so a range check alone can't describe it; it gets its
        // own exception type and message.
        TimeSpan::FromDays(std::numeric_limits<double>::quiet_NaN());
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), "TimeSpan does not accept floating point Not-a-Number values.");
    }
    try {
        TimeSpan::FromDays(1e300);
        FAIL();
    } catch (const OverflowException& e) {
        EXPECT_EQ(e.Message(), kTooLong);
    }
    EXPECT_THROW(TimeSpan::FromSeconds(-1e300), OverflowException);
}

TEST(TimeSpan, ArithmeticAndComparison) {
    TimeSpan a = TimeSpan::FromSeconds(3), b = TimeSpan::FromSeconds(5);
    EXPECT_EQ(a + b, TimeSpan::FromSeconds(8));
    EXPECT_EQ(a - b, TimeSpan::FromSeconds(-2));
    EXPECT_EQ((a - b).Duration(), TimeSpan::FromSeconds(2));
    EXPECT_EQ(a * 2.5, TimeSpan::FromMilliseconds(7500));
    // Dividing by a number gives a span, while dividing by another span gives their plain ratio.
    EXPECT_EQ(b / 2.0, TimeSpan::FromMilliseconds(2500));
    EXPECT_DOUBLE_EQ(b / a, 5.0 / 3.0);
    EXPECT_LT(a, b);
    EXPECT_EQ(a.CompareTo(b), -1);
    EXPECT_EQ(b.CompareTo(a), 1);
    EXPECT_EQ(a.CompareTo(a), 0);
    EXPECT_EQ(TimeSpan::Zero().Ticks(), 0);
    TimeSpan sum = a;
    sum += b;
    sum -= a;
    EXPECT_EQ(sum, b);
}

TEST(TimeSpan, OverflowThrows) {
    try {
        // The sum is not used; the operator itself has to throw when it passes the last tick.
        TimeSpan::MaxValue() + TimeSpan::FromTicks(1);
        FAIL();
    } catch (const OverflowException& e) {
        EXPECT_EQ(e.Message(), kTooLong);
    }
    EXPECT_THROW(TimeSpan::MinValue() - TimeSpan::FromTicks(1), OverflowException);
    // In two's complement the smallest value is one tick further from zero than the largest, so it
    // has no positive counterpart. Negation and Duration therefore throw for it.
    try {
        -TimeSpan::MinValue();
        FAIL();
    } catch (const OverflowException& e) {
        EXPECT_EQ(e.Message(), "Negating the minimum value of a twos complement number is invalid.");
    }
    EXPECT_THROW(TimeSpan::MinValue().Duration(), OverflowException);
    EXPECT_THROW(TimeSpan::MaxValue() * 2.0, OverflowException);
    try {
        // About 2.1 billion days far exceed the limit of 10675199. The constructor uses the same
        // text as the operators but another exception type.
        TimeSpan(std::numeric_limits<int>::max(), 0, 0, 0, 0);
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.Message(), kTooLong);
    }
}

TEST(TimeSpan, HoursMinutesSecondsBeyondTheRangeThrowInsteadOfWrapping) {
    constexpr int maxInt = std::numeric_limits<int>::max(), minInt = std::numeric_limits<int>::min();
    // The division drops the remainder and leaves 256204778, the largest number of whole hours
    // that fits, so one more hour is already too long.
    const int maxHours = static_cast<int>(TimeSpan::MaxValue().Ticks() / TimeSpan::TicksPerHour);
    struct Case {
        int hours, minutes, seconds;
    };
    // In the fourth row the hours fit by themselves and only the added minutes and seconds push
    // the total over the limit, so checking each part alone is not enough.
    for (const Case& c : std::vector<Case>{
             {maxInt, 0, 0}, {minInt, 0, 0}, {maxHours + 1, 0, 0}, {maxHours, maxInt, maxInt}, {-maxHours - 1, 0, 0}}) {
        // Adds the three parts to any failure reported inside this pass of the loop.
        SCOPED_TRACE(std::to_string(c.hours) + "h " + std::to_string(c.minutes) + "m " + std::to_string(c.seconds));
        try {
            TimeSpan(c.hours, c.minutes, c.seconds);
            FAIL() << "no exception";
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.Message(), kTooLong);
        }
    }
    // The largest whole hours still fit, and so does the largest span of seconds.
    EXPECT_EQ(TimeSpan(maxHours, 0, 0).Ticks(), int64_t{maxHours} * TimeSpan::TicksPerHour);
    EXPECT_EQ(TimeSpan(0, 0, maxInt).Ticks(), int64_t{maxInt} * TimeSpan::TicksPerSecond);
}

TEST(TimeSpan, ConstantTextForm) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // Days appear only when they are not zero, and the fraction is either absent or seven digits
    // long. One sign in front covers the whole text. MinValue ends in 808 where MaxValue ends in
    // 807, so its digits can't come from a negated TimeSpan.
    const Case cases[] = {
        {TimeSpan(1, 2, 3, 4, 500), "1.02:03:04.5000000"},
        {TimeSpan::Zero(), "00:00:00"},
        {TimeSpan(0, 0, -1), "-00:00:01"},
        {TimeSpan::FromTicks(1), "00:00:00.0000001"},
        {TimeSpan(0, 23, 59, 59, 999), "23:59:59.9990000"},
        {-TimeSpan(3, 0, 0, 0, 0), "-3.00:00:00"},
        {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.span.ToString(), c.text);
        // The c format is the default form under its explicit name.
        EXPECT_EQ(c.span.ToString("c"), c.text);
    }
}

TEST(TimeSpan, GeneralTextForms) {
    TimeSpan span(1, 2, 3, 4, 500);
    // The short g form trims the fraction, leaves hours unpadded and omits zero days; G keeps
    // every part at full width, as the -0:00:00:05.0000000 below shows.
    EXPECT_EQ(span.ToString("g"), "1:2:03:04.5");
    EXPECT_EQ(span.ToString("G"), "1:02:03:04.5000000");
    EXPECT_EQ(TimeSpan(0, 0, 5).ToString("g"), "0:00:05");
    EXPECT_EQ(TimeSpan(0, 0, -5).ToString("G"), "-0:00:00:05.0000000");
    try {
        // Custom patterns are refused here, unlike in DateTime.
        span.ToString("hh:mm");
        FAIL();
    } catch (const FormatException& e) {
        EXPECT_EQ(e.Message(), "Input string was not in a correct format.");
    }
}

TEST(TimeSpan, ParsesItsTextForms) {
    struct Case {
        const char* text;
        TimeSpan expected;
    };
    // The number of parts decides their meaning: a lone 5 is days, 02:03 is hours and minutes, and
    // four parts start with days, after either a point or a colon. The last row only works if the
    // sign is applied before the magnitude has to fit a positive span.
    const Case cases[] = {
        {"1.02:03:04.5", TimeSpan(1, 2, 3, 4, 500)},
        {"1.02:03:04.5000000", TimeSpan(1, 2, 3, 4, 500)},
        {"02:03", TimeSpan(2, 3, 0)},
        {"2:3:4", TimeSpan(2, 3, 4)},
        {"5", TimeSpan(5, 0, 0, 0, 0)},
        {"-1:02:03:04", -TimeSpan(1, 2, 3, 4, 0)},
        {"3.04:05", TimeSpan(3, 4, 5, 0, 0)},
        {"  00:00:01  ", TimeSpan(0, 0, 1)},
        {"23:59:59.9999999", TimeSpan::FromTicks(TimeSpan::TicksPerDay - 1)},
        {"00:00:00.0000001", TimeSpan::FromTicks(1)},
        {"-10675199.02:48:05.4775808", TimeSpan::MinValue()},
    };
    for (const auto& c : cases) {
        TimeSpan parsed;
        EXPECT_TRUE(TimeSpan::TryParse(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed, c.expected) << c.text;
        EXPECT_EQ(TimeSpan::Parse(c.text), c.expected) << c.text;
    }
}

TEST(TimeSpan, RejectsMalformedAndOutOfRangeText) {
    // A day followed by a point needs at least hours and minutes after it, a fraction needs
    // seconds before it, and the sign must touch the first digit.
    const char* malformed[] = {"", "abc", "1.2", "1:", "1:2:3:4:5", "01:02:03.", "01:02.5", "1.02", "- 1"};
    for (const char* text : malformed) {
        // 42 ticks can't be mistaken for a default span, so a changed output is noticed.
        TimeSpan parsed = TimeSpan::FromTicks(42);
        EXPECT_FALSE(TimeSpan::TryParse(text, parsed)) << text;
        EXPECT_EQ(parsed.Ticks(), 42) << "untouched on failure: " << text;
        try {
            TimeSpan::Parse(text);
            // Records the failure but goes on with the remaining texts, where FAIL would leave the
            // test.
            ADD_FAILURE() << text;
        } catch (const FormatException& e) {
            EXPECT_EQ(e.Message(), "String was not recognized as a valid TimeSpan.");
        }
    }
    // These have a valid shape but a part or total that is too large, so Parse reports an overflow
    // instead of a format error. Eight fraction digits count as too large, whereas DateTime rounds
    // them. The last text is one tick above MaxValue.
    const char* outOfRange[] = {
        "24:00:00", "1:60", "00:00:60", "00:00:00.12345678", "10675200.00:00:00", "10675199.02:48:05.4775808"};
    for (const char* text : outOfRange) {
        TimeSpan parsed;
        EXPECT_FALSE(TimeSpan::TryParse(text, parsed)) << text;
        EXPECT_THROW(TimeSpan::Parse(text), OverflowException) << text;
    }
}

TEST(TimeSpan, TextRoundTrips) {
    // 123456789 ticks are 12.3456789 seconds, which comes back intact only if all seven fraction
    // digits are written and read.
    const TimeSpan spans[] = {TimeSpan::Zero(),        TimeSpan::MaxValue(),     TimeSpan::MinValue(),
                              TimeSpan(1, 2, 3, 4, 5), -TimeSpan(0, 0, 0, 0, 1), TimeSpan::FromTicks(123456789)};
    for (TimeSpan span : spans) EXPECT_EQ(TimeSpan::Parse(span.ToString()), span) << span;
}
