// The background report runs on the Java library's thread while the main thread registers: the report sees each
// registration whole or not at all (run under ThreadSanitizer with ./brewdock test --tsan).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>

#include "tests/platform/notifications/NotificationFixture.h"

namespace {

class NotificationRaceTest : public NotificationFixture {};

}  // namespace

TEST_F(NotificationRaceTest, BackgroundReportsRacingRegistrationsKeepEveryRecordWhole) {
    manager->Initialize();
    constexpr int count = 120;
    std::thread device([] {
        for (int i = 0; i < 40; ++i) GoToBackground();
    });
    for (int i = 0; i < count; ++i) {
        const Core::DateTime fireDate = At(2 + i / 12, 10 + i % 12, 0);
        EXPECT_TRUE(manager->RegisterLocalNotification(Notification("n" + std::to_string(i), fireDate)));
    }
    device.join();

    GoToBackground();
    const auto pending = Center::PendingNotifications();
    ASSERT_EQ(pending.size(), static_cast<size_t>(count));
    std::set<int> sentIds;
    for (const auto& sent : Center::SentNotifications()) sentIds.insert(sent.id);
    size_t listed = 0;
    for (const auto& [id, osIds] : manager->RegisteredNotificationsIdentifiers()) {
        for (const std::string& osId : osIds) EXPECT_EQ(sentIds.count(std::stoi(osId)), 1u) << id;
        listed += osIds.size();
    }
    EXPECT_EQ(listed, sentIds.size()) << "every notification sent is listed under its record";
}
