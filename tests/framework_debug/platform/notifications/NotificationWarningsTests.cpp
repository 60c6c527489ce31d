// The notification module's debug-build lines: each refused registration says why, and a missing settings asset
// says that defaults are used.
#include <gtest/gtest.h>

#include "engine/loop/Debug.h"
#include "tests/platform/notifications/NotificationFixture.h"

using Core::DateTime;

namespace {

// Offers the notification manager registrations it must refuse and matches the warning each one
// leaves. The inherited fixture supplies the clock, the manager and the builders for notifications
// and dates. Setting the clock makes past, too far and too close fixed facts, and clearing the log
// before a step ties each warning to that step. The other tests cover default settings and the
// move to the background.
class NotificationWarningsTest : public NotificationFixture {
protected:
    Engine::LogCapture log;
};

}  // namespace

TEST_F(NotificationWarningsTest, EachRefusalWritesItsWarning) {
    clock->SetUtcNowTicks(DateTime(2024, 3, 1, 12, 0, 0, Core::DateTimeKind::Utc).Ticks());
    // Accepted, and the base for two refusals below: its id is then taken, and its 15:30 is the
    // time that 15:00 comes too close to.
    ASSERT_TRUE(manager->RegisterLocalNotification(Notification("first", At(1, 15, 30))));
    struct Case {
        NotificationData notification;
        const char* warning;
    };
    // Each case breaks one rule: a used id, 11:00 when it is already 12:00, a date a full year
    // ahead, and a gap of 30 minutes to the accepted notification.
    const Case cases[] = {
        {Notification("first", At(2, 12, 0)), "Notification id already exists, notification first won't be set!"},
        {Notification("past", At(1, 11, 0)),
         "Notification date 03/01/2024 11:00:00 is less than 03/01/2024 12:00:00, notification past won't be set!"},
        {Notification("far", At(1, 12, 0).AddYears(1)), "Notification date is to big, notification far won't be set!"},
        {Notification("close", At(1, 15, 0)),
         "Time between notifications less, then minimal, notification close won't be set!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        log.Clear();
        EXPECT_FALSE(manager->RegisterLocalNotification(c.notification));
        const auto warnings = log.Entries(Engine::LogType::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].message, c.warning);
    }
    log.Clear();
    // 16:00 is also just 30 minutes from 15:30, yet no spacing warning appears: with zero days the
    // call is refused silently.
    EXPECT_FALSE(manager->RegisterLocalNotification(Notification("never", At(1, 16, 0), 0)));
    EXPECT_TRUE(log.Entries(Engine::LogType::Warning).empty()) << "no day asked for, no message";
}

TEST_F(NotificationWarningsTest, AMissingSettingsAssetGivesTheDefaultsWithAWarning) {
    manager->Initialize();
    EXPECT_TRUE(
        log.Has(Engine::LogType::Warning, "No instance of EngineNotificationSettings found, using default values"));
    EXPECT_TRUE(manager->AreNotificationsEnabled());
    auto settings = Modules::Notification::EngineNotificationSettings::Instance();
    EXPECT_EQ(settings->SmallIconName(), "app_icon_small");
    EXPECT_EQ(settings->LargeIconName(), "app_icon_large");
    EXPECT_TRUE(settings->ShowInForeground());
    EXPECT_TRUE(settings->AutoSendRequest());
    EXPECT_EQ(settings->ChannelId(), "default_channel");
}

TEST_F(NotificationWarningsTest, APastDayAtTheBackgroundSwitchIsSkippedWithItsWarning) {
    manager->Initialize();
    // Asks for two days at 12:00, the 1st and the 2nd. It has to come before the clock moves to
    // 13:00, when the first day would already be past.
    ASSERT_TRUE(manager->RegisterLocalNotification(Notification("daily", At(1, 12, 0), 2)));
    clock->SetUtcNowTicks(DateTime(2024, 3, 1, 13, 0, 0, Core::DateTimeKind::Utc).Ticks());
    log.Clear();
    // The fire times are checked against the clock again here: 12:00 on the 1st is behind 13:00
    // and is skipped, while the 2nd stays pending. One late day does not cancel the rest.
    GoToBackground();
    EXPECT_EQ(PendingFireTimes(), (std::vector<DateTime>{At(2, 12, 0)}));
    EXPECT_TRUE(log.Has(Engine::LogType::Warning,
                        "Notification date 03/01/2024 12:00:00 is less than 03/01/2024 "
                        "13:00:00, notification daily won't be set!"));
}
