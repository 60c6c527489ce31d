// Registering local notifications: the daytime window, the one-hour gap, the date limits, repeats and
// unregistering; with now = D 06:00 in a pinned zone.
#include <gtest/gtest.h>

#include "tests/platform/notifications/NotificationFixture.h"

using Core::DateTime;

namespace {

// These tests register without initialising the manager, so the rules for dates and ids hold
// before the OS has been involved. Most loops use a new manager per case, because taken dates and
// used ids would affect the next one.
class NotificationManagerTest : public NotificationFixture {};

}  // namespace

TEST_F(NotificationManagerTest, AFireDateOutsideTheWindowMovesToTenOClockKeepingItsMinutes) {
    struct Case {
        DateTime fireDate;
        DateTime registered;
    };
    // The window runs from 10:00 up to but not including 22:00: 21:59 stays and 22:00 moves.
    // Earlier hours move within their day, as 7:45 does to 10:45. Late ones go to the next day, as
    // 23:15 does to 10:15 on day 2.
    const Case cases[] = {
        {At(1, 7, 45), At(1, 10, 45)},  {At(1, 23, 15), At(2, 10, 15)}, {At(1, 22, 0), At(2, 10, 0)},
        {At(1, 21, 59), At(1, 21, 59)}, {At(1, 10, 0), At(1, 10, 0)},   {At(2, 0, 0), At(2, 10, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fireDate.ToString());
        auto fresh = std::make_shared<NotificationManager>();
        EXPECT_TRUE(fresh->RegisterLocalNotification(Notification("id", c.fireDate)));
        EXPECT_EQ(fresh->RegisteredNotifications().at(0).fireDate, c.registered);
    }
}

TEST_F(NotificationManagerTest, AMovedFireDateTakesTheNextSlotAnHourClearOfTheTakenDatesOfItsDay) {
    struct Case {
        const char* name;
        std::vector<DateTime> taken;
        DateTime registered;
        bool accepted;
    };
    std::vector<DateTime> wholeDay;
    // Twelve dates from 10:30 to 21:30, exactly an hour apart, so all of them are accepted. A date
    // at 45 minutes past is then 15 minutes from one of them in any hour of the window.
    for (int hour = 10; hour <= 21; ++hour) wholeDay.push_back(At(1, hour, 30));
    // The new date is 7:45, which the window first moves to 10:45. With 10:30 taken that is 15
    // minutes away, so it goes on to 11:45, 75 minutes clear. With 11:45 taken it stays, since a
    // gap of exactly 60 minutes is enough.
    const Case cases[] = {
        {"a date at 10:30 pushes it an hour on", {At(1, 10, 30)}, At(1, 11, 45), true},
        {"exactly an hour apart is clear", {At(1, 11, 45)}, At(1, 10, 45), true},
        {"no gap before 22:00 leaves 10:45, which clashes", wholeDay, At(1, 10, 45), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto fresh = std::make_shared<NotificationManager>();
        for (size_t i = 0; i < c.taken.size(); ++i)
            ASSERT_TRUE(fresh->RegisterLocalNotification(Notification("taken" + std::to_string(i), c.taken[i])));
        EXPECT_EQ(fresh->RegisterLocalNotification(Notification("new", At(1, 7, 45))), c.accepted);
        // After a refusal the last record is still one of the taken ones, so there is no new date
        // to compare.
        if (c.accepted) {
            EXPECT_EQ(fresh->RegisteredNotifications().back().fireDate, c.registered);
        }
    }
}

TEST_F(NotificationManagerTest, ADateInsideTheWindowIsCheckedWhereItStands) {
    ASSERT_TRUE(manager->RegisterLocalNotification(Notification("first", At(1, 15, 30))));
    // 15:00 is 30 minutes from 15:30. The search for a later slot is for dates the window has
    // moved, so this one is turned down although the evening is free.
    EXPECT_FALSE(manager->RegisterLocalNotification(Notification("second", At(1, 15, 0)))) << "refused, not moved";
    EXPECT_TRUE(manager->RegisterLocalNotification(Notification("third", At(1, 14, 30))));
    // "first" and "third": the refused id leaves no entry behind.
    EXPECT_EQ(manager->RegisteredNotificationsIdentifiers().size(), 2u);
}

TEST_F(NotificationManagerTest, ADateNotAfterNowOrAYearOrMoreAheadIsRefused) {
    const DateTime now = At(1, 12, 0);  // inside the window, so nothing moves
    clock->SetUtcNowTicks(DateTime(2024, 3, 1, 12, 0, 0, Core::DateTimeKind::Utc).Ticks());
    struct Case {
        const char* name;
        DateTime fireDate;
        bool accepted;
    };
    // Both limits are exclusive: the date must be later than now and less than a year ahead. A
    // minute on either side of each limit shows where the answer changes.
    const Case cases[] = {
        {"now", now, false},
        {"a minute ago", now.AddMinutes(-1), false},
        {"in a minute", now.AddMinutes(1), true},
        {"a year ahead", now.AddYears(1), false},
        {"a minute less than a year ahead", now.AddYears(1).AddMinutes(-1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto fresh = std::make_shared<NotificationManager>();
        EXPECT_EQ(fresh->RegisterLocalNotification(Notification("id", c.fireDate)), c.accepted);
        // A refused date must leave neither its id nor a taken date, or it would stand in the way
        // of a later, valid registration.
        EXPECT_EQ(fresh->RegisteredNotificationsIdentifiers().size(), c.accepted ? 1u : 0u);
        EXPECT_EQ(fresh->TakenDates().size(), c.accepted ? 1u : 0u);
    }
}

TEST_F(NotificationManagerTest, RepeatedDaysAreTakenOneByOneAndAClashSkipsOnlyItsDay) {
    ASSERT_TRUE(manager->RegisterLocalNotification(Notification("blocker", At(2, 10, 30))));
    EXPECT_TRUE(manager->RegisterLocalNotification(Notification("daily", At(1, 10, 45), 3)));
    // Day 2 at 10:45 is 15 minutes from the blocker and is left out, yet the registration as a
    // whole succeeds. The dates are listed in the order they were taken, not by time.
    EXPECT_EQ(manager->TakenDates(), (std::vector<DateTime>{At(2, 10, 30), At(1, 10, 45), At(3, 10, 45)}));
    EXPECT_EQ(FireDateOf("daily"), At(1, 10, 45));
}

TEST_F(NotificationManagerTest, NoDayOrASecondUseOfAnIdRegistersNothing) {
    EXPECT_FALSE(manager->RegisterLocalNotification(Notification("none", At(1, 12, 0), 0)));
    ASSERT_TRUE(manager->RegisterLocalNotification(Notification("once", At(1, 12, 0))));
    // Day 5 at 15:00 is free and inside the window, so the repeated id is the sole reason for the
    // refusal.
    EXPECT_FALSE(manager->RegisterLocalNotification(Notification("once", At(5, 15, 0)))) << "whatever its date";
    EXPECT_EQ(manager->RegisteredNotifications().size(), 1u);
    EXPECT_EQ(manager->TakenDates(), (std::vector<DateTime>{At(1, 12, 0)}));
    EXPECT_EQ(manager->RegisteredNotificationsIdentifiers().count("none"), 0u);
}

TEST_F(NotificationManagerTest, UnregisteringFreesEveryDayItTook) {
    ASSERT_TRUE(manager->RegisterLocalNotification(Notification("daily", At(1, 12, 0), 3)));
    // 12:30 on day 3 is 30 minutes from the third repeat, which shows that later days are held as
    // firmly as the first. Once "daily" is gone, the same date is accepted.
    EXPECT_FALSE(manager->RegisterLocalNotification(Notification("close", At(3, 12, 30))));
    manager->UnregisterLocalNotification("daily");
    EXPECT_TRUE(manager->TakenDates().empty());
    EXPECT_TRUE(manager->RegisteredNotifications().empty());
    EXPECT_TRUE(manager->RegisterLocalNotification(Notification("close", At(3, 12, 30))));
    EXPECT_TRUE(manager->RegisterLocalNotification(Notification("closer", At(1, 12, 15))));
    // An unknown id changes nothing: both records are still there.
    manager->UnregisterLocalNotification("unknown");
    EXPECT_EQ(manager->RegisteredNotifications().size(), 2u);
}

TEST_F(NotificationManagerTest, DaysRepeatAtTheSameWallClockTimeAcrossADaylightSavingChange) {
    ScopedTimeZone berlin(kBerlin);  // clocks go forward on 2024-03-31
    const DateTime start(2024, 3, 30, 10, 45, 0, Core::DateTimeKind::Local);
    ASSERT_TRUE(manager->RegisterLocalNotification(Notification("daily", start, 3)));
    // The night to March 31 loses an hour, so adding 24 elapsed hours to 10:45 would give 11:45 on
    // that day. Days are added to the wall-clock date instead, and the hour stays 10.
    EXPECT_EQ(manager->TakenDates(), (std::vector<DateTime>{start, start.AddDays(1), start.AddDays(2)}));
    for (const DateTime& date : manager->TakenDates()) EXPECT_EQ(date.Hour(), 10) << date.ToString();
}
