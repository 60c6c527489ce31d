// The local-notification package: ids in sending order, what the OS holds after cancelling, dropped
// notifications without a channel, and the intent of a tapped notification.
#include <gtest/gtest.h>

#include "core/errors/Exception.h"
#include "engine/notifications/AndroidNotificationCenter.h"

using namespace Engine::Notifications;

namespace {

// Gives each test a notification centre with one channel, "news". The centre is reached through
// static calls and keeps its state between them, so it is reset both before and after a test;
// otherwise ids and history would leak into the next one.
class AndroidNotificationCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        AndroidNotificationCenter::ResetForTests();
        AndroidNotificationChannel channel;
        channel.id = "news";
        channel.name = "News";
        AndroidNotificationCenter::RegisterNotificationChannel(channel);
    }
    void TearDown() override { AndroidNotificationCenter::ResetForTests(); }

    // The fire time is fixed, which keeps the described text the same on each run, and the intent
    // data is built from the title so a test can tell which notification was opened.
    static AndroidNotification Titled(const std::string& title) {
        AndroidNotification notification;
        notification.title = title;
        notification.fireTime = Core::DateTime(2024, 3, 1, 10, 45, 0, Core::DateTimeKind::Local);
        notification.intentData = "open:" + title;
        return notification;
    }
    // Reduces what is still pending to its ids, in the order the centre lists them.
    static std::vector<int> PendingIds() {
        std::vector<int> ids;
        for (const SentNotification& sent : AndroidNotificationCenter::PendingNotifications()) ids.push_back(sent.id);
        return ids;
    }
};

}  // namespace

TEST_F(AndroidNotificationCenterTest, IdsCountFromOneAndCancellingWithdrawsFromWhatTheOsHolds) {
    EXPECT_EQ(AndroidNotificationCenter::SendNotification(Titled("a"), "news"), 1);
    EXPECT_EQ(AndroidNotificationCenter::SendNotification(Titled("b"), "news"), 2);
    EXPECT_EQ(AndroidNotificationCenter::SendNotification(Titled("c"), "news"), 3);
    AndroidNotificationCenter::CancelNotification(2);
    // 42 was never sent. The request is still recorded among the cancelled ids, but the pending
    // list does not change.
    AndroidNotificationCenter::CancelNotification(42);
    EXPECT_EQ(PendingIds(), (std::vector<int>{1, 3}));
    EXPECT_EQ(AndroidNotificationCenter::CancelledIds(), (std::vector<int>{2, 42}));

    AndroidNotificationCenter::CancelAllNotifications();
    EXPECT_TRUE(PendingIds().empty());
    EXPECT_EQ(AndroidNotificationCenter::CancelAllCount(), 1);
    EXPECT_EQ(AndroidNotificationCenter::SentNotifications().size(), 3u) << "the history stays";
    // Cancelling everything does not restart the numbering, so an old id is not handed out again.
    EXPECT_EQ(AndroidNotificationCenter::SendNotification(Titled("d"), "news"), 4);
}

TEST_F(AndroidNotificationCenterTest, ANotificationOnAChannelNeverRegisteredIsDropped) {
    // Sending to an unknown channel does not throw. The notification uses up an id and enters the
    // history with its flag cleared, but does not become pending.
    const int id = AndroidNotificationCenter::SendNotification(Titled("lost"), "elsewhere");
    ASSERT_EQ(AndroidNotificationCenter::SentNotifications().size(), 1u);
    const SentNotification sent = AndroidNotificationCenter::SentNotifications()[0];
    EXPECT_EQ(sent.id, id);
    EXPECT_FALSE(sent.channelRegistered);
    EXPECT_TRUE(PendingIds().empty());
    // The date is written month first, so 03/01 is 1 March. Unset text and icons show as empty.
    EXPECT_EQ(Describe(sent),
              "#1 elsewhere 03/01/2024 10:45:00: \"lost\" \"\" small= large= intent=\"open:lost\" (no channel)");
}

TEST_F(AndroidNotificationCenterTest, RegisteringAChannelAgainUpdatesItAndAnEmptyIdIsRefused) {
    AndroidNotificationChannel renamed;
    renamed.id = "news";
    renamed.name = "Headlines";
    AndroidNotificationCenter::RegisterNotificationChannel(renamed);
    // The id identifies a channel: registering "news" again replaces the name and adds no second
    // entry.
    ASSERT_EQ(AndroidNotificationCenter::Channels().size(), 1u);
    EXPECT_EQ(AndroidNotificationCenter::Channels()[0].name, "Headlines");
    try {
        AndroidNotificationCenter::RegisterNotificationChannel(AndroidNotificationChannel{});
        // Reached only when the call above returns without throwing.
        FAIL() << "no exception";
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.FullMessage(), "Cannot register channel, id is empty. (Parameter 'channel')");
    }
}

TEST_F(AndroidNotificationCenterTest, TappingAPendingNotificationOpensTheApplicationWithItsIntent) {
    // Nothing has been tapped yet, so there is no intent to report.
    EXPECT_FALSE(AndroidNotificationCenter::GetLastNotificationIntent().has_value());
    AndroidNotificationCenter::SendNotification(Titled("a"), "news");
    const int tapped = AndroidNotificationCenter::SendNotification(Titled("b"), "news");
    // An id that is not pending opens nothing and returns false.
    EXPECT_FALSE(AndroidNotificationCenter::OpenFromNotification(99));

    ASSERT_TRUE(AndroidNotificationCenter::OpenFromNotification(tapped));
    const auto intent = AndroidNotificationCenter::GetLastNotificationIntent();
    // Stops the test here if the intent is empty, because the lines below dereference it.
    ASSERT_TRUE(intent.has_value());
    EXPECT_EQ(intent->id, tapped);
    EXPECT_EQ(intent->channel, "news");
    EXPECT_EQ(intent->notification.intentData, "open:b");
    EXPECT_EQ(PendingIds(), (std::vector<int>{1})) << "a tapped notification leaves the shade";
}
