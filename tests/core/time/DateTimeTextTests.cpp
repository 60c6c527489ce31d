/*
 * Pins how DateTime turns into text and back, first through ToString with one-letter and custom
 * patterns, then through Parse and TryParse. Most checks run as tables of cases that stream the
 * format or text into the failure message, so a broken row names itself. Where a result depends on
 * the local offset, the test first creates a ScopedTimeZone, which has to outlive the conversions
 * because its destructor puts TZ back. Failures are covered in both directions: bad formats and
 * bad text throw FormatException from ToString and Parse, while TryParse returns false and leaves
 * its output alone.
 */
#include <gtest/gtest.h>

#include "core/errors/Exception.h"
#include "core/time/DateTime.h"
#include "tests/core/time/ScopedTimeZone.h"

using namespace Core;

TEST(DateTimeText, DefaultIsTheInvariantGeneralForm) {
    EXPECT_EQ(DateTime(2024, 3, 5, 14, 7, 9).ToString(), "03/05/2024 14:07:09");
    // The year is padded to four digits, so year 1 prints as 0001.
    EXPECT_EQ(DateTime(1, 1, 1).ToString(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime(2024, 3, 5, 14, 7, 9).ToString(""), "03/05/2024 14:07:09");
}

TEST(DateTimeText, CustomPatterns) {
    // Single-digit parts make zero padding visible, and hour 14 tells the 24-hour letters from the
    // 12-hour ones. The 45 ms separate three fraction rules: fffffff prints 0450000, FFFFFFF drops
    // the trailing zeros to 045, and ff cuts to 04 instead of rounding to 05.
    DateTime value(2024, 3, 5, 14, 7, 9, 45, DateTimeKind::Utc);
    struct Case {
        const char* format;
        const char* text;
    };
    // Quoted text and a character after a backslash are copied as they are. In 'o''clock' two
    // quoted pieces simply meet, which gives oclock without an apostrophe. The percent sign makes
    // a lone letter a custom pattern: %d is the day 5, while d alone is the whole short date. Runs
    // beyond the widest form of H, m and s act like the two-digit form, but yyyyy really pads to
    // five digits.
    const Case cases[] = {
        {"yyyy-MM-ddTHH:mm:ssZ", "2024-03-05T14:07:09Z"},
        {"yyyy-MM-dd HH:mm:ss.fff", "2024-03-05 14:07:09.045"},
        {"yy/M/d H:m:s", "24/3/5 14:7:9"},
        {"yyyyy", "02024"},
        {"dddd, dd MMMM yyyy", "Tuesday, 05 March 2024"},
        {"ddd MMM", "Tue Mar"},
        {"h:mm tt", "2:07 PM"},
        {"hh t", "02 P"},
        {"fffffff", "0450000"},
        {"ss.FFFFFFF", "09.045"},
        {"ss.ff", "09.04"},
        {"'at' HH 'o''clock'", "at 14 oclock"},
        {"\"quoted:\" HH", "quoted: 14"},
        {"HH\\h mm", "14h 07"},
        {"%d", "5"},
        {"%M", "3"},
        {"g yyyy", "A.D. 2024"},
        {"HHH:mmm:sss", "14:07:09"},
    };
    for (const auto& c : cases) EXPECT_EQ(value.ToString(c.format), c.text) << c.format;
    EXPECT_EQ(DateTime(2024, 3, 5, 14, 7, 9).ToString("ss.FFF"), "09");  // no fraction, no separator
    // The 12-hour clock has no zero, so hour 0 is written as 12 with AM.
    EXPECT_EQ(DateTime(2024, 3, 5, 0, 5, 0).ToString("h tt"), "12 AM");
}

TEST(DateTimeText, StandardFormats) {
    DateTime value(2024, 3, 5, 14, 7, 9, 45);
    struct Case {
        const char* format;
        const char* text;
    };
    // A single letter picks a whole predefined layout. This value has no kind, so o ends without a
    // zone suffix, yet R and u still append GMT and Z: they print the stored wall time
    // unconverted.
    const Case cases[] = {
        {"d", "03/05/2024"},
        {"D", "Tuesday, 05 March 2024"},
        {"f", "Tuesday, 05 March 2024 14:07"},
        {"F", "Tuesday, 05 March 2024 14:07:09"},
        {"g", "03/05/2024 14:07"},
        {"G", "03/05/2024 14:07:09"},
        {"M", "March 05"},
        {"o", "2024-03-05T14:07:09.0450000"},
        {"R", "Tue, 05 Mar 2024 14:07:09 GMT"},
        {"s", "2024-03-05T14:07:09"},
        {"t", "14:07"},
        {"T", "14:07:09"},
        {"u", "2024-03-05 14:07:09Z"},
        {"y", "2024 March"},
    };
    for (const auto& c : cases) EXPECT_EQ(value.ToString(c.format), c.text) << c.format;
    // The same instant marked as Utc gains the Z that the o row above lacks.
    EXPECT_EQ(DateTime(2024, 3, 5, 14, 7, 9, 45, DateTimeKind::Utc).ToString("o"), "2024-03-05T14:07:09.0450000Z");
}

TEST(DateTimeText, OffsetsFollowTheLocalZone) {
    ScopedTimeZone zone(kBerlin);
    DateTime summer(2024, 7, 1, 12, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(summer.ToString("o"), "2024-07-01T12:00:00.0000000+02:00");
    // The three widths differ in padding and minutes: zzz has hours and minutes, zz two-digit
    // hours, z bare hours.
    EXPECT_EQ(summer.ToString("zzz|zz|z"), "+02:00|+02|+2");
    // K depends on the kind: the offset for Local, nothing for Unspecified, Z for Utc. It differs
    // from zzz, which prints an offset for an unspecified value too.
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Local).ToString("%K"), "+01:00");
    EXPECT_EQ(DateTime(2024, 7, 1, 12, 0, 0).ToString("zzz"), "+02:00");  // unspecified counts as local
    EXPECT_EQ(DateTime(2024, 7, 1, 12, 0, 0).ToString("%K"), "");
    EXPECT_EQ(DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Utc).ToString("zzz K"), "+00:00 Z");
    // U converts to UTC before it formats, so 12:00 at +02:00 comes out as 10:00.
    EXPECT_EQ(DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Local).ToString("U"), "Monday, 01 July 2024 10:00:00");
    // POSIX offsets count westward, so 3:30 here means three and a half hours behind UTC. This
    // object is destroyed before the Berlin one, so TZ is unwound in the right order.
    ScopedTimeZone west("<-0330>3:30");
    EXPECT_EQ(DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Local).ToString("zzz"), "-03:30");
}

TEST(DateTimeText, UniversalIsoTextOfALocalValue) {
    // The JSON date converter writes the UTC instant with this pattern.
    ScopedTimeZone zone(kBerlin);
    // Taking two hours from 01:30:15 crosses midnight and the month end, which gives 30 June
    // 23:30:15. The 999 ms are dropped, not rounded up to second 16.
    DateTime local(2024, 7, 1, 1, 30, 15, 999, DateTimeKind::Local);
    EXPECT_EQ(local.ToUniversalTime().ToString("yyyy-MM-ddTHH:mm:ssZ"), "2024-06-30T23:30:15Z");
}

TEST(DateTimeText, MalformedFormatsThrow) {
    DateTime value(2024, 3, 5);
    // A lone H is looked up as a standard format and there is none, although HH is a fine custom
    // pattern. Eight f exceed the seven fraction digits that a tick can fill. The rest stop where
    // a closing quote, an escaped character or a pattern letter has to follow.
    const char* formats[] = {"Q", "H", "ffffffff", "'unterminated", "HH\\", "%", "%%"};
    for (const char* format : formats) EXPECT_THROW(value.ToString(format), FormatException) << format;
    try {
        value.ToString("Q");
        // Reached only when nothing was thrown; it marks the test as failed and returns from it.
        FAIL();
    } catch (const FormatException& e) {
        EXPECT_EQ(e.Message(), "Input string was not in a correct format.");
    }
    try {
        // An open quote has its own message, which names the quote character between quotes, hence
        // the three apostrophes.
        value.ToString("yyyy 'x");
        FAIL();
    } catch (const FormatException& e) {
        EXPECT_EQ(e.Message(), "Cannot find a matching quote character for the character '''.");
    }
}

TEST(DateTimeText, ParsesIsoAndInvariantForms) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // Fraction digits are read as a decimal fraction, so .5 is 500 ms. Seven digits give exact
    // ticks of 100 ns, and an eighth is rounded: .12345678 becomes 1234568 ticks. In the slash
    // form the month comes first.
    const Case cases[] = {
        {"2024-03-05", DateTime(2024, 3, 5)},
        {"2024-03-05T14:07", DateTime(2024, 3, 5, 14, 7, 0)},
        {"2024-03-05T14:07:09", DateTime(2024, 3, 5, 14, 7, 9)},
        {"2024-03-05 14:07:09", DateTime(2024, 3, 5, 14, 7, 9)},
        {"2024-03-05T14:07:09.1234567", DateTime(DateTime(2024, 3, 5, 14, 7, 9).Ticks() + 1234567)},
        {"2024-03-05T14:07:09.5", DateTime(2024, 3, 5, 14, 7, 9, 500)},
        {"2024-03-05T14:07:09.12345678", DateTime(DateTime(2024, 3, 5, 14, 7, 9).Ticks() + 1234568)},
        {"  2024-03-05T14:07:09  ", DateTime(2024, 3, 5, 14, 7, 9)},
        {"03/05/2024 14:07:09", DateTime(2024, 3, 5, 14, 7, 9)},
        {"3/5/2024", DateTime(2024, 3, 5)},
        {"2000-02-29T00:00:00", DateTime(2000, 2, 29)},
        {"9999-12-31T23:59:59.9999999", DateTime::MaxValue()},
    };
    for (const auto& c : cases) {
        DateTime parsed;
        // A failed parse ends the test here, because the checks below need a parsed value.
        ASSERT_TRUE(DateTime::TryParse(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed, c.expected) << c.text;
        EXPECT_EQ(parsed.Kind(), DateTimeKind::Unspecified) << c.text;
    }
}

TEST(DateTimeText, ZoneInTheTextGivesThatInstant) {
    ScopedTimeZone zone(kBerlin);
    struct Case {
        const char* text;
        DateTimeStyles styles;
        DateTime expected;
        DateTimeKind kind;
    };
    // An offset in the text is subtracted to reach UTC: 10:00+03:00 is 07:00 and 10:00-0130 is
    // 11:30. With RoundtripKind, +03 yields 09:00 Local, the same instant at Berlin's summer
    // +02:00; the offset from the text is not kept. AdjustToUniversal alone leaves zoneless text
    // unspecified and needs an Assume style to convert: as local time, 10:00 becomes 08:00 UTC.
    const Case cases[] = {
        // Without styles the instant comes back in local time, as the runtime's parser does.
        {"2024-07-01T10:00:00Z", DateTimeStyles::None, DateTime(2024, 7, 1, 12, 0, 0), DateTimeKind::Local},
        {"2024-07-01T10:00:00Z", DateTimeStyles::RoundtripKind, DateTime(2024, 7, 1, 10, 0, 0), DateTimeKind::Utc},
        {"2024-07-01T10:00:00Z", DateTimeStyles::AdjustToUniversal, DateTime(2024, 7, 1, 10, 0, 0), DateTimeKind::Utc},
        {"2024-07-01T10:00:00+03:00", DateTimeStyles::AdjustToUniversal, DateTime(2024, 7, 1, 7, 0, 0),
         DateTimeKind::Utc},
        {"2024-07-01T10:00:00-0130", DateTimeStyles::AdjustToUniversal, DateTime(2024, 7, 1, 11, 30, 0),
         DateTimeKind::Utc},
        {"2024-07-01T10:00:00+03", DateTimeStyles::RoundtripKind, DateTime(2024, 7, 1, 9, 0, 0), DateTimeKind::Local},
        {"2024-07-01 10:00:00 Z", DateTimeStyles::AdjustToUniversal, DateTime(2024, 7, 1, 10, 0, 0), DateTimeKind::Utc},
        // Without a zone the styles say what the wall time is.
        {"2024-07-01T10:00:00", DateTimeStyles::AdjustToUniversal, DateTime(2024, 7, 1, 10, 0, 0),
         DateTimeKind::Unspecified},
        {"2024-07-01T10:00:00", DateTimeStyles::AssumeLocal, DateTime(2024, 7, 1, 10, 0, 0), DateTimeKind::Local},
        {"2024-07-01T10:00:00", DateTimeStyles::AssumeLocal | DateTimeStyles::AdjustToUniversal,
         DateTime(2024, 7, 1, 8, 0, 0), DateTimeKind::Utc},
        {"2024-07-01T10:00:00", DateTimeStyles::AssumeUniversal, DateTime(2024, 7, 1, 12, 0, 0), DateTimeKind::Local},
        {"2024-07-01T10:00:00", DateTimeStyles::AssumeUniversal | DateTimeStyles::AdjustToUniversal,
         DateTime(2024, 7, 1, 10, 0, 0), DateTimeKind::Utc},
    };
    for (const auto& c : cases) {
        DateTime parsed = DateTime::Parse(c.text, c.styles);
        EXPECT_EQ(parsed, c.expected) << c.text << " styles " << static_cast<int>(c.styles);
        // Equality ignores the kind, since the expected values carry none, so it needs its own
        // check.
        EXPECT_EQ(parsed.Kind(), c.kind) << c.text << " styles " << static_cast<int>(c.styles);
    }
}

TEST(DateTimeText, UtcIsoTextRoundTrips) {
    DateTime value(2024, 3, 5, 14, 7, 9, DateTimeKind::Utc);
    // This pattern has no fraction, so only whole seconds survive the trip. RoundtripKind keeps
    // the value in UTC when the parser meets the Z.
    DateTime back = DateTime::Parse(value.ToString("yyyy-MM-ddTHH:mm:ssZ"), DateTimeStyles::RoundtripKind);
    EXPECT_EQ(back, value);
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    // The extra 1234567 ticks need all seven fraction digits, which o writes.
    DateTime precise(DateTime(2024, 3, 5).Ticks() + 1234567, DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Parse(precise.ToString("o"), DateTimeStyles::RoundtripKind), precise);
}

TEST(DateTimeText, RejectsMalformedText) {
    // 1900 is divisible by 100 but not by 400, so it has no 29 February, unlike 2000. A zone is
    // refused after a bare date, and an offset of fifteen hours is too large. The last text would
    // be midnight on 1 January 10000 in UTC, past the largest value.
    const char* texts[] = {"",
                           "   ",
                           "2024-02-30",
                           "1900-02-29",
                           "2024-13-01",
                           "0000-01-01",
                           "2024-03-05T24:00:00",
                           "2024-03-05T14:60",
                           "2024-03-05T14:07:60",
                           "2024-03-05T14",
                           "2024-03-05T14:07:09.",
                           "2024-03-05T14:07:09+15:00",
                           "2024-03-05T14:07:09+01:60",
                           "2024-03-05T14:07:09Zjunk",
                           "2024-03-05Z",
                           "20240305",
                           "03/05/24",
                           "0001-01-01T00:00:00+01:00",  // before the first representable instant
                           "9999-12-31T23:00:00-01:00"};
    for (const char* text : texts) {
        // Starts from a date that is not the default, so a parser that clears its output on
        // failure is caught.
        DateTime parsed(2000, 1, 1);
        EXPECT_FALSE(DateTime::TryParse(text, parsed)) << text;
        EXPECT_EQ(parsed, DateTime(2000, 1, 1)) << "untouched on failure: " << text;
    }
    try {
        DateTime::Parse("not a date");
        FAIL();
    } catch (const FormatException& e) {
        EXPECT_EQ(e.Message(), "String was not recognized as a valid DateTime.");
    }
}
