// The exact parse: a text in the server's stamp format reads as written; anything that drifts from it is refused.
#include <gtest/gtest.h>

#include <string>

#include "core/errors/Exception.h"
#include "core/time/DateTime.h"

using Core::DateTime;

namespace {

// T, Z and the punctuation are literals that must match as they stand; fff takes exactly three
// digits.
constexpr const char* kStamp = "yyyy-MM-ddTHH:mm:ss.fffZ";

}  // namespace

TEST(DateTimeExact, StampReadsAsWrittenAndUnspecified) {
    DateTime value = DateTime::ParseExact("2024-03-01T12:00:05.250Z", kStamp);
    EXPECT_EQ(value, DateTime(2024, 3, 1, 12, 0, 5, 250));
    // The final Z is matched as a plain character and does not make the value Utc. Equality
    // ignores the kind, so it needs its own check.
    EXPECT_EQ(value.Kind(), Core::DateTimeKind::Unspecified);

    DateTime leapDay;
    ASSERT_TRUE(DateTime::TryParseExact("2024-02-29T23:59:59.999Z", kStamp, leapDay));
    EXPECT_EQ(leapDay, DateTime(2024, 2, 29, 23, 59, 59, 999));
}

// A run of f reads that many digits as a fraction of a second. One tick is 100 ns, so seven digits
// are ticks directly, while the single digit 7 means 0.7 s, or 7000000 ticks. Fields absent from
// the format default to midnight on January 1 of year 1.
TEST(DateTimeExact, FractionRunsTakeExactlyTheirDigits) {
    DateTime value;
    ASSERT_TRUE(DateTime::TryParseExact("12:30:45.1234567", "HH:mm:ss.fffffff", value));
    EXPECT_EQ(value, DateTime(1, 1, 1, 12, 30, 45).AddTicks(1234567));
    ASSERT_TRUE(DateTime::TryParseExact("2024-03-01 7", "yyyy-MM-dd f", value));
    EXPECT_EQ(value, DateTime(2024, 3, 1).AddTicks(7000000));
    EXPECT_FALSE(DateTime::TryParseExact("12:30:45.12345678", "HH:mm:ss.ffffffff", value)) << "eight f is no field";
}

TEST(DateTimeExact, RefusesTextsThatDriftFromTheFormat) {
    struct Case {
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {"2024-03-01T12:00:00Z", "missing fraction"},
        {"2024-03-01 12:00:00.000Z", "a space for T"},
        {" 2024-03-01T12:00:00.000Z", "leading space"},
        {"2024-03-01T12:00:00.000Z ", "trailing space"},
        {"2024-03-01T12:00:00.000+01:00", "a zone offset instead of Z"},
        {"2024-03-01T12:00:00.000", "no Z"},
        {"2024-02-30T12:00:00.000Z", "February 30"},
        {"2023-02-29T12:00:00.000Z", "February 29 of a common year"},
        {"2024-03-01T24:00:00.000Z", "hour 24"},
        {"2024-03-01T12:60:00.000Z", "minute 60"},
        {"2024-03-01T12:00:60.000Z", "second 60"},
        {"2024-13-01T12:00:00.000Z", "month 13"},
        {"2024-00-01T12:00:00.000Z", "month 0"},
        {"0000-03-01T12:00:00.000Z", "year 0"},
        {"2024-3-01T12:00:00.000Z", "a one-digit month"},
        {"2024-03-01T12:00:00.0000Z", "an extra fraction digit"},
        {"24-03-01T12:00:00.000Z", "a two-digit year"},
        {"2024-03-01t12:00:00.000Z", "a lower-case t"},
        {"2024-03-01T12:00:00.00aZ", "a letter among the digits"},
        {"", "empty text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The start value is neither the default ticks nor the default kind, so a parser that
        // cleared its output before failing would show up in the tick check.
        DateTime value(5, Core::DateTimeKind::Utc);
        EXPECT_FALSE(DateTime::TryParseExact(c.text, kStamp, value));
        EXPECT_EQ(value.Ticks(), 5) << "a refused text leaves the result alone";
        // The throwing form must refuse the same texts as TryParseExact, with one message whatever
        // the reason.
        try {
            DateTime::ParseExact(c.text, kStamp);
            ADD_FAILURE() << "ParseExact accepted \"" << c.text << "\"";
        } catch (const Core::FormatException& error) {
            EXPECT_EQ(error.Message(), "String was not recognized as a valid DateTime.");
        }
    }
}

// Here the format is at fault, not the text: yy, M and d fail even though the texts fit them, and
// an empty format matches nothing.
TEST(DateTimeExact, SpecifierRunsOfAnotherWidthMakeTheFormatUnusable) {
    DateTime value;
    EXPECT_FALSE(DateTime::TryParseExact("24-03-01", "yy-MM-dd", value));
    EXPECT_FALSE(DateTime::TryParseExact("2024-3-1", "yyyy-M-d", value));
    EXPECT_FALSE(DateTime::TryParseExact("anything", "", value));
    EXPECT_TRUE(DateTime::TryParseExact("at 2024/03/01!", "at yyyy/MM/dd!", value)) << "other characters are literals";
    EXPECT_EQ(value, DateTime(2024, 3, 1));
}

// Surrounding spaces and missing seconds are accepted here, though the exact parser refuses such
// texts; the two must not be merged.
TEST(DateTimeExact, LenientParseStaysLenient) {
    DateTime value;
    EXPECT_TRUE(DateTime::TryParse(" 2024-03-01 12:00 ", value));
    EXPECT_EQ(value, DateTime(2024, 3, 1, 12, 0, 0));
}
