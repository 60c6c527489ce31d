/*
 * Checks which UTC offset applies at a moment, given either as a UTC instant or as a wall time,
 * with all times and offsets in ticks. The rows sit on both sides of the two yearly clock changes,
 * where the answer flips. Each test sets its zone through ScopedTimeZone before the first lookup.
 */
#include <gtest/gtest.h>

#include "core/time/DateTime.h"
#include "core/time/LocalTimeZone.h"
#include "tests/core/time/ScopedTimeZone.h"

using namespace Core;

namespace {
constexpr int64_t kHour = TimeSpan::TicksPerHour;
int64_t At(int year, int month, int day, int hour, int minute = 0) {
    return DateTime(year, month, day, hour, minute, 0).Ticks();
}
}  // namespace

TEST(LocalTimeZone, OffsetAtUtcInstants) {
    ScopedTimeZone zone(kBerlin);
    struct Case {
        int64_t utc;
        int64_t offset;
        bool daylight;
    };
    const Case cases[] = {
        {At(2024, 1, 15, 12), 1 * kHour, false},
        {At(2024, 7, 1, 12), 2 * kHour, true},
        {At(2024, 3, 31, 0, 59), 1 * kHour, false},  // the change to daylight time is at 01:00 UTC
        {At(2024, 3, 31, 1), 2 * kHour, true},
        {At(2024, 10, 27, 0, 59), 2 * kHour, true},  // and back at 01:00 UTC
        {At(2024, 10, 27, 1), 1 * kHour, false},
        {0, 1 * kHour, false},  // year 1 still follows the rule
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected flag, so an output that is never written fails
        // the check.
        bool daylight = !c.daylight;
        EXPECT_EQ(LocalTimeZone::UtcOffsetAtUtc(c.utc, &daylight), c.offset) << DateTime(c.utc);
        EXPECT_EQ(daylight, c.daylight) << DateTime(c.utc);
    }
}

TEST(LocalTimeZone, OffsetAtWallTimes) {
    ScopedTimeZone zone(kBerlin);
    struct Case {
        int64_t local;
        bool preferDaylight;
        int64_t offset;
        bool ambiguous;
    };
    // On 27 October the hour from 02:00 to 02:59 happens twice, and the flag chooses between +2
    // and +1. At 03:00 the time is unique again, so asking for daylight time changes nothing.
    const Case cases[] = {
        {At(2024, 7, 1, 12), false, 2 * kHour, false},     {At(2024, 3, 31, 1, 59), false, 1 * kHour, false},
        {At(2024, 3, 31, 2, 30), false, 1 * kHour, false},  // skipped: the offset before the change
        {At(2024, 3, 31, 3), false, 2 * kHour, false},     {At(2024, 10, 27, 1, 59), false, 2 * kHour, false},
        {At(2024, 10, 27, 2), false, 1 * kHour, true},  // repeated: standard time unless daylight is asked for
        {At(2024, 10, 27, 2, 30), true, 2 * kHour, true},  {At(2024, 10, 27, 2, 59), false, 1 * kHour, true},
        {At(2024, 10, 27, 3), true, 1 * kHour, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LocalTimeZone::UtcOffsetAtLocal(c.local, c.preferDaylight), c.offset) << DateTime(c.local);
        EXPECT_EQ(LocalTimeZone::IsAmbiguous(c.local), c.ambiguous) << DateTime(c.local);
    }
}

TEST(LocalTimeZone, FollowsTzChangesAtOnce) {
    ScopedTimeZone utc("UTC0");
    EXPECT_EQ(LocalTimeZone::UtcOffsetAtUtc(At(2024, 7, 1, 12)), 0);
    // Replaces the zone while the first one is still in scope, so an offset remembered from UTC
    // would show up here. The minus sign means east of Greenwich.
    ScopedTimeZone east("<+0545>-5:45");
    EXPECT_EQ(LocalTimeZone::UtcOffsetAtUtc(At(2024, 7, 1, 12)), 5 * kHour + 45 * TimeSpan::TicksPerMinute);
}
