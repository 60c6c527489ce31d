/*
 * Checks a calendar date and time held as a count of 100 ns ticks from the start of year 1,
 * together with a kind: Utc, Local or Unspecified. The tests go from building and reading dates,
 * through arithmetic and its limits, to the packed 64-bit form and conversions between zones.
 * Comparison looks at ticks alone, so tests that care about the kind check it separately. Zone
 * tests hold a ScopedTimeZone while they convert, because results depend on the process time zone,
 * and the last test swaps the process clock for a manual one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/errors/Exception.h"
#include "core/time/Clock.h"
#include "core/time/DateTime.h"
#include "tests/core/time/ScopedTimeZone.h"

using namespace Core;

namespace {

constexpr int64_t kTicks2000 = 630822816000000000;  // 2000-01-01T00:00:00

// Builds the expected packed form of a Local value: the UTC ticks with the top bit set. The OR is
// done unsigned because the flag does not fit in a positive int64_t; the result is negative, which
// is how a packed Local value can be recognised.
int64_t PackedLocal(int64_t storedTicks) {
    return static_cast<int64_t>(static_cast<uint64_t>(storedTicks) | 0x8000000000000000ull);
}

// Runs the action and requires an ArgumentOutOfRangeException with exactly this parameter name and
// message. A normal return is reported by ADD_FAILURE; an exception of another type is not caught
// here and fails the whole test.
template <typename Action>
void ExpectOutOfRange(Action action, const std::string& paramName, const std::string& message) {
    try {
        action();
        ADD_FAILURE() << "no ArgumentOutOfRangeException";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), paramName);
        EXPECT_EQ(e.Message(), message);
    }
}

}  // namespace

TEST(DateTime, CalendarRoundTrips) {
    struct Case {
        int year, month, day;
        int64_t ticks;
        DayOfWeek dayOfWeek;
        int dayOfYear;
    };
    // The rows sit on both sides of the leap day in a common and a leap century year: March 1,
    // 1900 is day 60, the same number as February 29, 2000.
    const Case cases[] = {
        {1, 1, 1, 0, DayOfWeek::Monday, 1},
        {1900, 2, 28, 599316192000000000, DayOfWeek::Wednesday, 59},
        {1900, 3, 1, 599317056000000000, DayOfWeek::Thursday, 60},  // 1900 is not a leap year
        {1970, 1, 1, 621355968000000000, DayOfWeek::Thursday, 1},
        {2000, 1, 1, kTicks2000, DayOfWeek::Saturday, 1},
        {2000, 2, 29, 630873792000000000, DayOfWeek::Tuesday, 60},  // 2000 is
        {2000, 12, 31, 631138176000000000, DayOfWeek::Sunday, 366},
        {2024, 2, 29, 638447616000000000, DayOfWeek::Thursday, 60},
        {2024, 12, 31, 638712000000000000, DayOfWeek::Tuesday, 366},
        {9999, 12, 31, 3155378112000000000, DayOfWeek::Friday, 365},
    };
    for (const auto& c : cases) {
        DateTime date(c.year, c.month, c.day);
        EXPECT_EQ(date.Ticks(), c.ticks) << c.year << "-" << c.month << "-" << c.day;
        // The way back starts from the literal ticks, not from the date just built, so errors that
        // cancel out between the two directions still show.
        DateTime back(c.ticks);
        EXPECT_EQ(back.Year(), c.year);
        EXPECT_EQ(back.Month(), c.month);
        EXPECT_EQ(back.Day(), c.day);
        EXPECT_EQ(back.DayOfWeek(), c.dayOfWeek) << back;
        EXPECT_EQ(back.DayOfYear(), c.dayOfYear) << back;
    }
}

TEST(DateTime, EveryDayOfFourHundredYearsRoundTrips) {
    // A whole Gregorian cycle, including the century years that are and are not leap years.
    int64_t ticks = DateTime(1900, 1, 1).Ticks();
    // The ticks grow by one day per step, independently of the constructor, so a wrong month
    // length anywhere puts every later day out of step. ASSERT stops at the first mismatch instead
    // of reporting the same slip for the rest of the 146097 days.
    for (int year = 1900; year < 2300; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= DateTime::DaysInMonth(year, month); ++day) {
                DateTime value(ticks);
                ASSERT_EQ(value.Year(), year);
                ASSERT_EQ(value.Month(), month);
                ASSERT_EQ(value.Day(), day);
                ASSERT_EQ(DateTime(year, month, day).Ticks(), ticks);
                ticks += TimeSpan::TicksPerDay;
            }
}

TEST(DateTime, TimeComponents) {
    DateTime value(2024, 3, 5, 14, 7, 9, 45, DateTimeKind::Utc);
    EXPECT_EQ(value.Hour(), 14);
    EXPECT_EQ(value.Minute(), 7);
    EXPECT_EQ(value.Second(), 9);
    EXPECT_EQ(value.Millisecond(), 45);
    EXPECT_EQ(value.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(value.TimeOfDay(), TimeSpan(0, 14, 7, 9, 45));
    EXPECT_EQ(value.Date(), DateTime(2024, 3, 5));
    // Date() drops the time but must keep the kind, which the equality above does not see.
    EXPECT_EQ(value.Date().Kind(), DateTimeKind::Utc);
    DateTime last = DateTime::MaxValue();
    EXPECT_EQ(last.Year(), 9999);
    EXPECT_EQ(last.Hour(), 23);
    EXPECT_EQ(last.Minute(), 59);
    EXPECT_EQ(last.Second(), 59);
    EXPECT_EQ(last.Millisecond(), 999);
    // The maximum is the last tick before year 10000. A millisecond has 10000 ticks, so 9999
    // remain below its final millisecond.
    EXPECT_EQ(last.Ticks() % TimeSpan::TicksPerMillisecond, 9999);
}

TEST(DateTime, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    ExpectOutOfRange([] { DateTime::IsLeapYear(0); }, "year", "Year must be between 1 and 9999.");
    ExpectOutOfRange([] { DateTime::DaysInMonth(2024, 13); }, "month", "Month must be between one and twelve.");
}

TEST(DateTime, ConstructorsValidateRanges) {
    const char* badDate = "Year, Month, and Day parameters describe an un-representable DateTime.";
    const char* badTime = "Hour, Minute, and Second parameters describe an un-representable DateTime.";
    // A bad date or time is a fault of several arguments together, so the parameter name is empty;
    // millisecond and ticks can be blamed alone and are named.
    ExpectOutOfRange([] { DateTime(1900, 2, 29); }, "", badDate);
    ExpectOutOfRange([] { DateTime(2023, 2, 29); }, "", badDate);
    ExpectOutOfRange([] { DateTime(0, 1, 1); }, "", badDate);
    ExpectOutOfRange([] { DateTime(10000, 1, 1); }, "", badDate);
    ExpectOutOfRange([] { DateTime(2024, 0, 1); }, "", badDate);
    ExpectOutOfRange([] { DateTime(2024, 4, 31); }, "", badDate);
    ExpectOutOfRange([] { DateTime(2024, 1, 1, 24, 0, 0); }, "", badTime);
    ExpectOutOfRange([] { DateTime(2024, 1, 1, 0, 60, 0); }, "", badTime);
    ExpectOutOfRange([] { DateTime(2024, 1, 1, 0, 0, -1); }, "", badTime);
    ExpectOutOfRange([] { DateTime(2024, 1, 1, 0, 0, 0, 1000); }, "millisecond",
                     "Valid values are between 0 and 999, inclusive.");
    ExpectOutOfRange([] { DateTime(DateTime::MaxTicks + 1); }, "ticks",
                     "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    ExpectOutOfRange([] { DateTime(-1); }, "ticks",
                     "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    try {
        // The ticks are valid here, so only the kind can fail: 3 is not one of the defined kinds.
        // This is expected as an ArgumentException, which is why the helper above is not used.
        DateTime(0, static_cast<DateTimeKind>(3));
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), "Invalid DateTimeKind value.");
        EXPECT_EQ(e.ParamName(), "kind");
    }
}

TEST(DateTime, ArithmeticKeepsKind) {
    DateTime start(2024, 1, 31, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(start.AddDays(1), DateTime(2024, 2, 1, 12, 0, 0));
    EXPECT_EQ(start.AddDays(1).Kind(), DateTimeKind::Utc);
    // Fractions are allowed: 12.5 hours before noon on January 31 is 23:30 on January 30.
    EXPECT_EQ(start.AddHours(-12.5), DateTime(2024, 1, 30, 23, 30, 0));
    EXPECT_EQ(start.AddMinutes(90), DateTime(2024, 1, 31, 13, 30, 0));
    // 0.0004 s is 0.4 ms, which rounds to zero and leaves the value unchanged, whereas AddTicks
    // below works at full precision.
    EXPECT_EQ(start.AddSeconds(0.0004), start);  // rounds to whole milliseconds
    EXPECT_EQ(start.AddMilliseconds(1.5).Millisecond(), 2);
    EXPECT_EQ(start.AddTicks(1).Ticks(), start.Ticks() + 1);
    // 2024 has 366 days, so this lands on the same date a year later.
    EXPECT_EQ(start + TimeSpan::FromDays(366), DateTime(2025, 1, 31, 12, 0, 0));
    EXPECT_EQ(start - TimeSpan::FromHours(12), DateTime(2024, 1, 31));
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan::FromDays(29));
    EXPECT_EQ(DateTime(2023, 3, 1).Subtract(DateTime(2023, 2, 1)), TimeSpan::FromDays(28));
    DateTime moved = start;
    moved += TimeSpan::FromDays(1);
    moved -= TimeSpan::FromHours(1);
    EXPECT_EQ(moved, DateTime(2024, 2, 1, 11, 0, 0));
}

TEST(DateTime, MonthsAndYearsClipTheDay) {
    struct Case {
        DateTime actual, expected;
    };
    // The day is kept if the target month has it and otherwise cut to that month's last day; it
    // never spills into the next month. January 31, 2024 plus one month is February 29. Going back
    // 13 months from January 2024 crosses two year ends and gives December 2022. The time of day
    // is untouched.
    const Case cases[] = {
        {DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29)},
        {DateTime(2023, 1, 31).AddMonths(1), DateTime(2023, 2, 28)},
        {DateTime(2024, 3, 31).AddMonths(-1), DateTime(2024, 2, 29)},
        {DateTime(2024, 1, 15).AddMonths(-13), DateTime(2022, 12, 15)},
        {DateTime(2024, 12, 15).AddMonths(1), DateTime(2025, 1, 15)},
        {DateTime(2024, 1, 15).AddMonths(-12), DateTime(2023, 1, 15)},
        {DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28)},
        {DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29)},
        {DateTime(2024, 5, 6, 7, 8, 9).AddMonths(2), DateTime(2024, 7, 6, 7, 8, 9)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.actual;
}

TEST(DateTime, ArithmeticOutsideTheRangeThrows) {
    const char* bad = "The added or subtracted value results in an un-representable DateTime.";
    // The reported parameter depends on the entry point: value for the named methods, t for the
    // operators, months or years for the calendar steps. Code that forwards one form to another
    // has to keep these names apart.
    ExpectOutOfRange([] { DateTime::MaxValue().AddTicks(1); }, "value", bad);
    ExpectOutOfRange([] { DateTime::MinValue().Add(TimeSpan::FromTicks(-1)); }, "value", bad);
    ExpectOutOfRange([] { DateTime::MinValue() - TimeSpan::FromTicks(1); }, "t", bad);
    ExpectOutOfRange([] { DateTime::MaxValue() + TimeSpan::FromTicks(1); }, "t", bad);
    ExpectOutOfRange([] { DateTime::MaxValue() + TimeSpan::MaxValue(); }, "t", bad);
    ExpectOutOfRange([] { DateTime::MinValue().Subtract(TimeSpan::FromTicks(1)); }, "value", bad);
    ExpectOutOfRange([] { DateTime(9999, 12, 1).AddMonths(1); }, "months", bad);
    // Two separate checks exist. 120001 months is refused as an argument, while one month from
    // December 9999 is an acceptable argument whose result has no date.
    ExpectOutOfRange([] { DateTime(2024, 1, 1).AddMonths(120001); }, "months",
                     "Months value must be between +/-120000.");
    // -2024 is within the allowed 10000 years either way, but the result would be year 0, so the
    // failure is about the result.
    ExpectOutOfRange([] { DateTime(2024, 1, 1).AddYears(-2024); }, "years", bad);
    ExpectOutOfRange([] { DateTime(2024, 1, 1).AddYears(10001); }, "years", "Years value must be between +/-10000.");
    // 1e10 days is about 8.64e21 ticks, far more than an int64_t can hold, so the amount has to be
    // refused before it is converted and added.
    ExpectOutOfRange([] { DateTime(2024, 1, 1).AddDays(1e10); }, "value", "Value to add was out of range.");
    // NaN compares false with everything, so a check of the form "too small or too large" would
    // let it through.
    ExpectOutOfRange([] { DateTime(2024, 1, 1).AddDays(std::numeric_limits<double>::quiet_NaN()); }, "value",
                     "Value to add was out of range.");
}

TEST(DateTime, ComparesTicksOnlyWhateverTheKind) {
    DateTime utc(kTicks2000, DateTimeKind::Utc);
    DateTime local(kTicks2000, DateTimeKind::Local);
    EXPECT_EQ(utc, local);
    // Values that compare equal must hash equal, so the kind has to stay out of the hash as well.
    EXPECT_EQ(std::hash<DateTime>()(utc), std::hash<DateTime>()(local));
    EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 2, DateTimeKind::Utc));
    EXPECT_EQ(DateTime(2024, 1, 1).CompareTo(DateTime(2023, 1, 1)), 1);
    // SpecifyKind changes the label; it is not a conversion between zones.
    EXPECT_EQ(DateTime::SpecifyKind(utc, DateTimeKind::Local).Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime().Ticks(), 0);
    EXPECT_EQ(DateTime().Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(DateTime::UnixEpoch(), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::UnixEpoch().Kind(), DateTimeKind::Utc);
}

TEST(DateTime, PacksUtcAndUnspecifiedValuesAsTheRuntimeDoes) {
    // The Utc mark is bit 62: 4611686018427387904 + 630822816000000000 = 5242508834427387904. An
    // Unspecified value has no mark and packs as its bare ticks.
    EXPECT_EQ(DateTime(2000, 1, 1, DateTimeKind::Utc).ToBinary(), 5242508834427387904);
    EXPECT_EQ(DateTime(1, 1, 1).ToBinary(), 0);
    EXPECT_EQ(DateTime(2000, 1, 1).ToBinary(), kTicks2000);

    DateTime utc = DateTime::FromBinary(5242508834427387904);
    EXPECT_EQ(utc, DateTime(2000, 1, 1));
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    DateTime unspecified = DateTime::FromBinary(0);
    EXPECT_EQ(unspecified.Ticks(), 0);
    EXPECT_EQ(unspecified.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(DateTime::FromBinary(DateTime::MaxValue().ToBinary()), DateTime::MaxValue());
}

TEST(DateTime, FromBinaryRejectsTicksOutsideTheRange) {
    // The low 62 bits can hold more than MaxTicks, so there are bit patterns that match no date.
    // The rows take the first such value, the largest one, and the first again with the Utc bit
    // set, which shows that the flag is removed before the range is tested.
    const int64_t bad[] = {DateTime::MaxTicks + 1, static_cast<int64_t>(0x3FFFFFFFFFFFFFFFll),
                           static_cast<int64_t>(0x4000000000000000ll | (DateTime::MaxTicks + 1))};
    for (int64_t data : bad) {
        try {
            DateTime::FromBinary(data);
            ADD_FAILURE() << data;
        } catch (const ArgumentException& e) {
            EXPECT_EQ(e.ParamName(), "dateData");
            EXPECT_EQ(e.Message(),
                      "The binary data must result in a DateTime with ticks between DateTime.MinValue.Ticks and "
                      "DateTime.MaxValue.Ticks.");
        }
    }
}

TEST(DateTime, LocalValuesPackTheirUtcInstant) {
    ScopedTimeZone zone(kBerlin);
    DateTime summer(2024, 7, 1, 12, 0, 0, DateTimeKind::Local);  // 10:00 UTC
    int64_t packed = summer.ToBinary();
    EXPECT_LT(packed, 0);
    // The packed form holds 10:00 UTC, not the 12:00 wall time, so reading it back needs the zone
    // again.
    EXPECT_EQ(packed, PackedLocal(DateTime(2024, 7, 1, 10, 0, 0).Ticks()));
    DateTime back = DateTime::FromBinary(packed);
    EXPECT_EQ(back, summer);
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);

    // In winter the offset is one hour instead of two, so the offset has to come from the date
    // being packed.
    DateTime winter(2024, 1, 15, 9, 30, 0, DateTimeKind::Local);  // 08:30 UTC
    EXPECT_EQ(winter.ToBinary(), PackedLocal(DateTime(2024, 1, 15, 8, 30, 0).Ticks()));
    EXPECT_EQ(DateTime::FromBinary(winter.ToBinary()), winter);
}

TEST(DateTime, LocalValueReadsBackAsTheSameInstantInAnotherZone) {
    int64_t packed;
    {
        // The first zone is limited to this block so that it is gone before the next one is set;
        // only the packed number crosses over.
        ScopedTimeZone zone(kBerlin);
        packed = DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Local).ToBinary();
    }
    // POSIX zone strings count westward, so MSK-3 is three hours ahead of UTC. 12:00 in Berlin is
    // 10:00 UTC, which reads as 13:00 here.
    ScopedTimeZone moscow("MSK-3");
    DateTime read = DateTime::FromBinary(packed);
    EXPECT_EQ(read, DateTime(2024, 7, 1, 13, 0, 0));
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);
}

TEST(DateTime, LocalValueBeforeUtcMidnightOfYearOneWraps) {
    ScopedTimeZone zone("CET-1");
    DateTime early(1, 1, 1, 0, 30, 0, DateTimeKind::Local);  // 23:30 UTC on the day before the calendar starts
    int64_t packed = early.ToBinary();
    // The UTC ticks would be minus 30 minutes. With 62 bits for ticks they wrap to 2^62 minus 30
    // minutes, a value above MaxTicks, so the reader must undo the wrap before it applies a range
    // check to Local data.
    EXPECT_EQ(packed, PackedLocal(0x4000000000000000ll - 30 * TimeSpan::TicksPerMinute));
    EXPECT_EQ(DateTime::FromBinary(packed), early);
}

TEST(DateTime, LocalValueAfterTheLastUtcInstantRoundTrips) {
    ScopedTimeZone zone("EST5EDT,M3.2.0,M11.1.0");
    DateTime late(9999, 12, 31, 23, 0, 0, DateTimeKind::Local);  // 04:00 UTC in year 10000
    // The packed ticks go past MaxTicks without being clamped, since clamping would lose the wall
    // time on the way back. ToUniversalTime has to return a valid date and so gives up the excess.
    EXPECT_EQ(late.ToBinary(), PackedLocal(late.Ticks() + 5 * TimeSpan::TicksPerHour));
    EXPECT_EQ(DateTime::FromBinary(late.ToBinary()), late);
    EXPECT_EQ(late.ToUniversalTime(), DateTime::MaxValue());  // clamped
}

TEST(DateTime, RepeatedHourKeepsItsInstantThroughBinary) {
    ScopedTimeZone zone(kBerlin);
    // On 2024-10-27 the clocks go back from 03:00 CEST to 02:00 CET, so 02:30 happens twice.
    DateTime firstUtc(2024, 10, 27, 0, 30, 0, DateTimeKind::Utc);
    DateTime secondUtc(2024, 10, 27, 1, 30, 0, DateTimeKind::Utc);
    // Both conversions give 02:30, the first at two hours from UTC and the second at one. Their
    // ticks are equal, so the value must also carry which of the two passes it belongs to; ==
    // cannot tell them apart.
    DateTime first = firstUtc.ToLocalTime(), second = secondUtc.ToLocalTime();
    EXPECT_EQ(first, DateTime(2024, 10, 27, 2, 30, 0));
    EXPECT_EQ(second, DateTime(2024, 10, 27, 2, 30, 0));
    EXPECT_EQ(first.ToUniversalTime(), firstUtc);
    EXPECT_EQ(second.ToUniversalTime(), secondUtc);
    EXPECT_EQ(first.ToBinary(), PackedLocal(firstUtc.Ticks()));
    EXPECT_EQ(second.ToBinary(), PackedLocal(secondUtc.Ticks()));
    // The UTC instant in the packed form settles which 02:30 is meant, and FromBinary has to
    // restore that marker along with the wall time.
    EXPECT_EQ(DateTime::FromBinary(first.ToBinary()).ToUniversalTime(), firstUtc);
    EXPECT_EQ(DateTime::FromBinary(second.ToBinary()).ToUniversalTime(), secondUtc);
    // A wall time built by hand is taken as standard time.
    EXPECT_EQ(DateTime(2024, 10, 27, 2, 30, 0, DateTimeKind::Local).ToUniversalTime(), secondUtc);
}

TEST(DateTime, ZoneConversionsWithAFixedRule) {
    ScopedTimeZone zone(kBerlin);
    struct Case {
        DateTime input;
        bool toUniversal;
        DateTime expected;
        DateTimeKind expectedKind;
    };
    // Each row is one conversion in one direction. The two rows for the skipped hour show that a
    // round trip need not return its input: 02:30 goes to 01:30 UTC, which comes back as 03:30. In
    // the row for fractions, 36000000000 ticks are the one hour of winter offset, and the odd
    // single tick must still be there afterwards.
    const Case cases[] = {
        {DateTime(2024, 7, 1, 10, 0, 0, DateTimeKind::Utc), false, DateTime(2024, 7, 1, 12, 0, 0), DateTimeKind::Local},
        {DateTime(2024, 1, 15, 10, 0, 0, DateTimeKind::Utc), false, DateTime(2024, 1, 15, 11, 0, 0),
         DateTimeKind::Local},
        {DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Local), true, DateTime(2024, 7, 1, 10, 0, 0), DateTimeKind::Utc},
        // Unspecified counts as local going to UTC and as UTC going to local.
        {DateTime(2024, 7, 1, 12, 0, 0), true, DateTime(2024, 7, 1, 10, 0, 0), DateTimeKind::Utc},
        {DateTime(2024, 7, 1, 12, 0, 0), false, DateTime(2024, 7, 1, 14, 0, 0), DateTimeKind::Local},
        // Already in the target kind: unchanged.
        {DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Utc), true, DateTime(2024, 7, 1, 12, 0, 0), DateTimeKind::Utc},
        {DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Local), false, DateTime(2024, 7, 1, 12, 0, 0),
         DateTimeKind::Local},
        // 02:30 on 2024-03-31 never happens (02:00 CET jumps to 03:00 CEST); it is read as standard time.
        {DateTime(2024, 3, 31, 2, 30, 0, DateTimeKind::Local), true, DateTime(2024, 3, 31, 1, 30, 0),
         DateTimeKind::Utc},
        {DateTime(2024, 3, 31, 1, 30, 0, DateTimeKind::Utc), false, DateTime(2024, 3, 31, 3, 30, 0),
         DateTimeKind::Local},
        // Fractions of a second survive.
        {DateTime(630822816000000001, DateTimeKind::Utc), false, DateTime(630822816000000001 + 36000000000),
         DateTimeKind::Local},
        // Results beyond the range are clamped.
        {DateTime(1, 1, 1, 0, 30, 0, DateTimeKind::Local), true, DateTime::MinValue(), DateTimeKind::Utc},
        {DateTime(9999, 12, 31, 23, 30, 0, DateTimeKind::Utc), false, DateTime::MaxValue(), DateTimeKind::Local},
    };
    for (const auto& c : cases) {
        // The flag picks the direction, so rows for both conversions share one table.
        DateTime actual = c.toUniversal ? c.input.ToUniversalTime() : c.input.ToLocalTime();
        EXPECT_EQ(actual, c.expected) << c.input;
        // A value that is converted, clamped or already in the target kind must end up with that
        // kind, and the equality above would not notice a wrong one.
        EXPECT_EQ(actual.Kind(), c.expectedKind) << c.input;
    }
}

TEST(DateTime, NowReadsTheProcessClock) {
    ScopedTimeZone zone(kBerlin);
    // The manual clock is given UTC ticks. 22:30 UTC is 00:30 the next day in Berlin, so a Today()
    // taken from the UTC date would give July 1 and fail.
    auto clock = std::make_shared<ManualClock>(DateTime(2024, 7, 1, 22, 30, 0).Ticks());
    SetClock(clock);
    DateTime utc = DateTime::UtcNow(), now = DateTime::Now(), today = DateTime::Today();
    // The manual clock is taken out before the checks, which use the readings already stored, so
    // it does not stay installed for later tests.
    SetClock(nullptr);
    EXPECT_EQ(utc, DateTime(2024, 7, 1, 22, 30, 0));
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(now, DateTime(2024, 7, 2, 0, 30, 0));
    EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    EXPECT_EQ(today, DateTime(2024, 7, 2));
    EXPECT_EQ(today.Kind(), DateTimeKind::Local);
}
