// Clock-style span texts: dropped or folded days, the all-zero texts, signed components.
#include <gtest/gtest.h>

#include "core/time/TimeSpan.h"
#include "framework/helpers/TimeSpanExtension.h"

namespace TimeSpanExtension = Modules::General::TimeSpanExtension;
using Core::TimeSpan;

TEST(TimeSpanExtension, FormatsOfAPositiveSpan) {
    // The days are dropped by most formats, but ToShortTimeString folds them into hours, 24 + 2 =
    // 26. ToTimerString folds just the hours into minutes, 2 * 60 + 3 = 123, and ignores the day.
    const TimeSpan span(1, 2, 3, 4);  // 1 day 2 h 3 min 4 s
    EXPECT_EQ(TimeSpanExtension::ToHHMMSS(span), "02:03:04");
    EXPECT_EQ(TimeSpanExtension::ToHHMM(span), "02:03");
    EXPECT_EQ(TimeSpanExtension::ToMMSS(span), "03:04");
    EXPECT_EQ(TimeSpanExtension::ToShortTimeString(span), "26:03:04");
    EXPECT_EQ(TimeSpanExtension::ToTimerString(span), "123:04");
    EXPECT_EQ(TimeSpanExtension::ToTimerString(TimeSpan(1, 5, 7)), "65:07");
    EXPECT_EQ(TimeSpanExtension::ToShortTimeString(TimeSpan(0, 5, 7)), "0:05:07");
    // Fractions of a second are cut off, so 1.5 s shows as 1.
    EXPECT_EQ(TimeSpanExtension::ToHHMMSS(TimeSpan::FromMilliseconds(1500)), "00:00:01");
}

TEST(TimeSpanExtension, ZeroAndNegativeSpansGiveTheAllZeroTexts) {
    // These three formats clamp at zero, so even a span of one second below it shows no minus
    // sign.
    for (const TimeSpan span : {TimeSpan(), TimeSpan(0, 0, -1), TimeSpan(-3, -4, -5, -6)}) {
        EXPECT_EQ(TimeSpanExtension::ToHHMMSS(span), "00:00:00") << span;
        EXPECT_EQ(TimeSpanExtension::ToHHMM(span), "00:00") << span;
        EXPECT_EQ(TimeSpanExtension::ToMMSS(span), "00:00") << span;
    }
}

TEST(TimeSpanExtension, TimerAndShortTimeStringsCarryTheSign) {
    // Each component keeps its own sign: the minutes become -1 * 60 - 5 = -65, and the seconds
    // stay -7 with a second minus sign.
    const TimeSpan span(0, -1, -5, -7);
    EXPECT_EQ(TimeSpanExtension::ToTimerString(span), "-65:-07");
    EXPECT_EQ(TimeSpanExtension::ToShortTimeString(span), "-1:-05:-07");
    EXPECT_EQ(TimeSpanExtension::ToTimerString(TimeSpan()), "00:00");
    EXPECT_EQ(TimeSpanExtension::ToShortTimeString(TimeSpan()), "0:00:00");
}
