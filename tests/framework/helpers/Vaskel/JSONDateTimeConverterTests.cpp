/*
 * Pins how a date-time travels through JSON: it is written as a marked dictionary holding
 * universal time to the whole second, and read back as local time. All tests but the last go
 * through JsonConvert, so the text and the value are checked end to end, while the last asks the
 * converter itself which names and types it accepts. Results that depend on the local zone are
 * computed under a ScopedTimeZone set at the start of the test, so the machine's own zone does not
 * matter.
 */
#include <gtest/gtest.h>

#include "core/errors/Exception.h"
#include "framework/helpers/PlatformTypes.h"
#include "framework/helpers/Vaskel/JSONDateTimeConverter.h"
#include "framework/helpers/Vaskel/JsonConvert.h"
#include "tests/core/time/ScopedTimeZone.h"

namespace JsonDateTimeTestsLib {

struct Visit {
    Core::DateTime at;
    int guests = 0;
};
BREWDOCK_STRUCT(Visit, "Cafe", "Visit") { type.Field("at", &Visit::at).Field("guests", &Visit::guests); }

}  // namespace JsonDateTimeTestsLib

using Core::DateTime;
using Core::DateTimeKind;
using JsonDateTimeTestsLib::Visit;
using Vaskel::JsonConvert;

TEST(JSONDateTimeConverter, WritesUniversalTimeWithoutFractions) {
    ScopedTimeZone zone(kBerlin);
    // Berlin is one hour ahead of universal time in early March, so 08:08:09 is written as
    // 07:08:09, and the 250 milliseconds leave no trace in the text.
    const DateTime local(2024, 3, 5, 8, 8, 9, 250, DateTimeKind::Local);
    EXPECT_EQ(JsonConvert::SerializeObject(local), R"({"__type":"DateTime","iso":"2024-03-05T07:08:09Z"})");
    // A universal value is not shifted, although Berlin is two hours ahead in July.
    const DateTime universal(2024, 7, 1, 23, 59, 58, DateTimeKind::Utc);
    EXPECT_EQ(JsonConvert::SerializeObject(universal), R"({"__type":"DateTime","iso":"2024-07-01T23:59:58Z"})");
}

TEST(JSONDateTimeConverter, ReadsBackTheSameSecondAsLocalTime) {
    ScopedTimeZone zone(kBerlin);
    // With 999 milliseconds, rounding would give second 16; the expected 15 shows that the
    // fraction is cut off.
    const DateTime written(2024, 7, 1, 21, 30, 15, 999, DateTimeKind::Utc);
    const auto read = JsonConvert::DeserializeObject<DateTime>(JsonConvert::SerializeObject(written));
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);
    EXPECT_EQ(read, DateTime(2024, 7, 1, 23, 30, 15, DateTimeKind::Local));  // summer time, fraction gone
    EXPECT_EQ(read.ToUniversalTime(), DateTime(2024, 7, 1, 21, 30, 15, DateTimeKind::Utc));
}

TEST(JSONDateTimeConverter, AFieldRoundTripsThroughItsClass) {
    // At zero offset the local value read back shows the same clock time as the universal one
    // written, so the two can be compared directly below.
    ScopedTimeZone zone("UTC0");
    const Visit visit{DateTime(2023, 12, 31, 10, 0, 0, DateTimeKind::Utc), 3};
    const std::string text = JsonConvert::SerializeObject(visit);
    EXPECT_EQ(text, R"({"at":{"__type":"DateTime","iso":"2023-12-31T10:00:00Z"},"guests":3})");
    const auto read = JsonConvert::DeserializeObject<Visit>(text);
    EXPECT_EQ(read.at, visit.at);
    EXPECT_EQ(read.guests, 3);
}

TEST(JSONDateTimeConverter, TextWithoutAZoneIsUniversalTime) {
    ScopedTimeZone zone(kBerlin);
    // Without a trailing Z, noon still counts as universal time and becomes 13:00 in Berlin's
    // winter. Taken as local time it would stay 12:00.
    const auto read = JsonConvert::DeserializeObject<DateTime>(R"({"__type":"DateTime","iso":"2024-01-10T12:00:00"})");
    EXPECT_EQ(read, DateTime(2024, 1, 10, 13, 0, 0, DateTimeKind::Local));
}

TEST(JSONDateTimeConverter, MissingOrMalformedTextFails) {
    EXPECT_THROW(JsonConvert::DeserializeObject<DateTime>(R"({"__type":"DateTime","when":"x"})"),
                 Core::KeyNotFoundException);
    // EXPECT_THROW checks only the exception's type, so the message naming the missing key needs a
    // catch block.
    try {
        JsonConvert::DeserializeObject<DateTime>(R"({"__type":"DateTime"})");
        // Reached only when nothing was thrown.
        ADD_FAILURE();
    } catch (const Core::KeyNotFoundException& error) {
        EXPECT_EQ(error.Message(), "The given key 'iso' was not present in the dictionary.");
    }
    // Text that is no date is a format error, while a value that is not text at all, such as 5
    // below, is a cast error.
    EXPECT_THROW(JsonConvert::DeserializeObject<DateTime>(R"({"__type":"DateTime","iso":"soon"})"),
                 Core::FormatException);
    EXPECT_THROW(JsonConvert::DeserializeObject<DateTime>(R"({"__type":"DateTime","iso":5})"),
                 Core::InvalidCastException);
    // Read as a date-time, a dictionary without the type marker stays a dictionary, which is not a date-time.
    EXPECT_THROW(JsonConvert::DeserializeObject<DateTime>(R"({"iso":"2024-01-10T12:00:00Z"})"),
                 Core::InvalidCastException);
}

TEST(JSONDateTimeConverter, AnswersForItsNameAndType) {
    const Vaskel::JSONDateTimeConverter converter;
    EXPECT_TRUE(converter.IsCanBeDeserialized("DateTime"));
    // The marker name is matched with its case.
    EXPECT_FALSE(converter.IsCanBeDeserialized("datetime"));
    EXPECT_TRUE(converter.IsCanBeDeserialized(Core::TypeOf<DateTime>()));
    EXPECT_FALSE(converter.IsCanBeDeserialized(Core::TypeOf<Core::Guid>()));
}
