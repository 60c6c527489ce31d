// The manager and the OS: start-up with the switch on or off, the hand-over at each switch to the background and
// the withdrawal on return, the switch itself, and what reaches the OS package.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/storage/PlayerPrefs.h"
#include "platform/notifications/EngineNotificationManager.h"
#include "tests/platform/notifications/NotificationFixture.h"

using Core::DateTime;
using Modules::Notification::EngineNotificationManager;
using namespace Engine::Notifications;

namespace {

class NotificationBackgroundTest : public NotificationFixture {
protected:
    // Writes into the folder that serves as the content root, where the settings asset is looked
    // up by this file name. The temporary stream closes at the end of the statement, so the file
    // is complete before the next line runs.
    void WriteSettings(const std::string& json) { std::ofstream(folder / "EngineNotificationSettings.json") << json; }
    static std::vector<std::string> OsIdsSent() {
        std::vector<std::string> ids;
        for (const SentNotification& sent : Center::SentNotifications()) ids.push_back(std::to_string(sent.id));
        return ids;
    }
};

}  // namespace

TEST_F(NotificationBackgroundTest, StartingWithTheSwitchOnRegistersTheChannelCompletesThenWithdrawsEverything) {
    // Starts at -1 so that the 0 below proves two things: the callback ran, and it ran before the
    // withdrawal.
    int cancelsWhenCompleted = -1;
    manager->InitializeService(
        nullptr, [&] { cancelsWhenCompleted = Center::CancelAllCount(); }, nullptr);

    EXPECT_EQ(cancelsWhenCompleted, 0);
    EXPECT_EQ(Center::CancelAllCount(), 1);
    ASSERT_EQ(Center::Channels().size(), 1u);
    const AndroidNotificationChannel channel = Center::Channels()[0];
    EXPECT_EQ(channel.id, "default_channel");
    EXPECT_EQ(channel.name, "Application Notifications");
    EXPECT_EQ(channel.description, "All application android notifications");
    EXPECT_EQ(channel.importance, Importance::Default);
    EXPECT_FALSE(channel.canBypassDnd || channel.canShowBadge || channel.enableLights || channel.enableVibration);
    EXPECT_TRUE(channel.vibrationPattern.empty());
    EXPECT_EQ(channel.lockScreenVisibility, LockScreenVisibility::Private);
    EXPECT_TRUE(manager->AreNotificationsEnabled());
}

// The order of precedence is the stored switch, then the default in the settings, then on. The
// last case sets the first two against each other.
TEST_F(NotificationBackgroundTest, TheStoredSwitchOrElseTheSettingsDefaultDecides) {
    struct Case {
        const char* name;
        const char* settings;  // nullptr: no asset
        int stored;            // -1: nothing stored
        bool enabled;
    };
    const Case cases[] = {
        {"defaults", nullptr, -1, true},
        {"stored off", nullptr, 0, false},
        {"settings off", R"({"$type": "EngineNotificationSettings", "defaultEnabledNotifications": false})", -1, false},
        {"stored on beats settings off",
         R"({"$type": "EngineNotificationSettings", "defaultEnabledNotifications": false})", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the stored switch and the OS package's counts from the case before. It also
        // resets the resources, so the content root and the asset have to be set up again.
        ResetModule();
        Engine::Resources::SetContentRoot(folder.string());
        Modules::Notification::EngineNotificationSettings::RegisterAsset();
        // A settings file from an earlier case would otherwise decide a case that has none.
        // Removing a file that does not exist is no error.
        std::filesystem::remove(folder / "EngineNotificationSettings.json");
        if (c.settings) WriteSettings(c.settings);
        if (c.stored >= 0) Engine::PlayerPrefs::SetInt(NotificationManager::AreNotificationsEnabledKey, c.stored);
        auto fresh = std::make_shared<NotificationManager>();
        int completions = 0;
        fresh->InitializeService(
            nullptr, [&] { ++completions; }, nullptr);
        // Completion is reported with the switch off too, so a caller waiting for the service is
        // not held up. The two checks at the end show that the OS is left alone in that case: no
        // channel and no withdrawal.
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(fresh->AreNotificationsEnabled(), c.enabled);
        EXPECT_EQ(Center::Channels().size(), c.enabled ? 1u : 0u);
        EXPECT_EQ(Center::CancelAllCount(), c.enabled ? 1 : 0);
    }
}

TEST_F(NotificationBackgroundTest, TheSwitchIsStoredOnlyWhenItChanges) {
    manager->Initialize();
    manager->SetAreNotificationsEnabled(true);
    // On is already the value in force, so nothing is written and the settings default can still
    // decide at a later start. The key is spelt out here because it names data kept between runs:
    // another name would lose the stored choice.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("are_notifications_enabled"));
    manager->SetAreNotificationsEnabled(false);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("are_notifications_enabled", -1), 0);
    EXPECT_FALSE(manager->AreNotificationsEnabled());
}

TEST_F(NotificationBackgroundTest, GoingToTheBackgroundSendsOneNotificationPerFutureDay) {
    WriteSettings(R"({"$type": "EngineNotificationSettings", "smallIconName": "cup_small", "largeIconName": "cup"})");
    manager->Initialize();
    ASSERT_TRUE(manager->RegisterLocalNotification(Notification("daily", At(1, 12, 0), 3, "")));
    ASSERT_TRUE(manager->RegisterLocalNotification(Notification("once", At(2, 15, 0), 1, "Come back")));

    GoToBackground();

    const auto sent = Center::SentNotifications();
    ASSERT_EQ(sent.size(), 4u);
    // The order is that of registration and, within one registration, of its days. It is not
    // sorted by time: day 3 of "daily" comes before "once" on day 2.
    const DateTime expected[] = {At(1, 12, 0), At(2, 12, 0), At(3, 12, 0), At(2, 15, 0)};
    for (size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sent[i].channelId, "default_channel");
        EXPECT_TRUE(sent[i].channelRegistered);
        EXPECT_EQ(sent[i].notification.fireTime, expected[i]);
        EXPECT_EQ(sent[i].notification.smallIcon, "cup_small");
        EXPECT_EQ(sent[i].notification.largeIcon, "cup");
        EXPECT_EQ(sent[i].notification.style, NotificationStyle::None);
        EXPECT_EQ(sent[i].notification.number, -1);
        EXPECT_FALSE(sent[i].notification.repeatInterval.has_value()) << "each day is its own notification";
        EXPECT_FALSE(sent[i].notification.shouldAutoCancel || sent[i].notification.silent);
    }
    EXPECT_EQ(sent[0].notification.title, "Brewdock") << "an empty title is the product name";
    EXPECT_EQ(sent[0].notification.text, "Text of daily");
    EXPECT_EQ(sent[0].notification.intentData, "intent:daily");
    EXPECT_EQ(sent[3].notification.title, "Come back");
    const auto ids = manager->RegisteredNotificationsIdentifiers();
    // The OS numbers notifications from 1 in the order they are sent. The manager keeps those
    // numbers as text under its own id, which is how it can withdraw them later.
    EXPECT_EQ(ids.at("daily"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(ids.at("once"), (std::vector<std::string>{"4"}));
}

TEST_F(NotificationBackgroundTest, ReturningWithdrawsEverythingAndTheNextSwitchSendsTheFutureDaysAgain) {
    manager->Initialize();
    ASSERT_TRUE(manager->RegisterLocalNotification(Notification("daily", At(1, 12, 0), 3)));
    GoToBackground();
    ComeBack();
    // The OS copies are needed only while the application is away. They go on return, and the
    // records stay as the source for the next hand-over.
    EXPECT_TRUE(Center::PendingNotifications().empty());
    EXPECT_TRUE(manager->TakenDates().empty());
    EXPECT_EQ(manager->RegisteredNotifications().size(), 1u) << "the records stay";

    // 13:00 is past the 12:00 of day 1, so two of the three days remain. The fixture's zone is
    // UTC, so these ticks match the local times used by At.
    clock->SetUtcNowTicks(DateTime(2024, 3, 1, 13, 0, 0, Core::DateTimeKind::Utc).Ticks());  // day 1 has passed
    GoToBackground();
    EXPECT_EQ(PendingFireTimes(), (std::vector<DateTime>{At(2, 12, 0), At(3, 12, 0)}));
    // The list grows and is not replaced: 1 to 3 were withdrawn on return, and the two days sent
    // again receive 4 and 5.
    EXPECT_EQ(manager->RegisteredNotificationsIdentifiers().at("daily"),
              (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

TEST_F(NotificationBackgroundTest, WithTheSwitchOffTheBackgroundOnlyWithdrawsUntilItIsOnAgain) {
    manager->Initialize();
    ASSERT_TRUE(manager->RegisterLocalNotification(Notification("once", At(1, 12, 0))));
    manager->SetAreNotificationsEnabled(false);
    // Read after the switch has gone off, so a withdrawal made by switching off is not mistaken
    // for the one made on going to the background.
    const int cancelsBefore = Center::CancelAllCount();
    GoToBackground();
    EXPECT_TRUE(Center::SentNotifications().empty());
    EXPECT_EQ(Center::CancelAllCount(), cancelsBefore + 1);

    ComeBack();
    manager->SetAreNotificationsEnabled(true);
    GoToBackground();
    // Switching off does not drop the registration: it comes back with its original date, without
    // being registered again.
    EXPECT_EQ(PendingFireTimes(), (std::vector<DateTime>{At(1, 12, 0)}));
}

TEST_F(NotificationBackgroundTest, UnregisteringWithdrawsTheOsNotificationsSentForIt) {
    manager->Initialize();
    ASSERT_TRUE(manager->RegisterLocalNotification(Notification("daily", At(1, 12, 0), 2)));
    ASSERT_TRUE(manager->RegisterLocalNotification(Notification("other", At(1, 15, 0))));
    GoToBackground();
    manager->UnregisterLocalNotification("daily");
    // Days one and two of "daily" were sent as 1 and 2, and they are cancelled one by one. A
    // withdrawal of everything would also have taken "other", which must stay pending.
    EXPECT_EQ(Center::CancelledIds(), (std::vector<int>{1, 2}));
    EXPECT_EQ(PendingFireTimes(), (std::vector<DateTime>{At(1, 15, 0)}));
    EXPECT_EQ(manager->RegisteredNotificationsIdentifiers().count("daily"), 0u);
}

// Four places have to be emptied together: the OS, the records, the OS ids and the taken dates. A
// taken date left behind would refuse later registrations close to it.
TEST_F(NotificationBackgroundTest, ClearingForgetsEveryRegistrationAndWithdrawsFromTheOs) {
    manager->Initialize();
    ASSERT_TRUE(manager->RegisterLocalNotification(Notification("once", At(1, 12, 0))));
    GoToBackground();
    manager->ClearAllNotifications();
    EXPECT_TRUE(Center::PendingNotifications().empty());
    EXPECT_TRUE(manager->RegisteredNotifications().empty());
    EXPECT_TRUE(manager->RegisteredNotificationsIdentifiers().empty());
    EXPECT_TRUE(manager->TakenDates().empty());
}

TEST_F(NotificationBackgroundTest, AnOsIdThatIsNotANumberCancelsIdZero) {
    EngineNotificationManager::ClearNotification("7");
    EngineNotificationManager::ClearNotification("not a number");
    // All digits, but too large for a 32-bit int, so it is treated like text that is no number.
    // Neither case throws; both cancel 0.
    EngineNotificationManager::ClearNotification("99999999999");
    EXPECT_EQ(Center::CancelledIds(), (std::vector<int>{7, 0, 0}));
}

TEST_F(NotificationBackgroundTest, TheIntentThatOpenedTheApplicationComesFromThePackage) {
    manager->Initialize();
    ASSERT_TRUE(manager->RegisterLocalNotification(Notification("once", At(1, 12, 0))));
    EXPECT_FALSE(EngineNotificationManager::GetLastNotificationIntent().has_value());
    GoToBackground();
    // The first notification sent has the OS id 1. Until one is opened there is no intent, so the
    // value is empty and has to be checked before it is used.
    ASSERT_TRUE(Center::OpenFromNotification(1));
    ASSERT_TRUE(EngineNotificationManager::GetLastNotificationIntent().has_value());
    EXPECT_EQ(EngineNotificationManager::GetLastNotificationIntent()->notification.intentData, "intent:once");
}

TEST_F(NotificationBackgroundTest, TheBackgroundReportArrivesOnTheJavaThreadAndTheReturnOnTheMainThread) {
    manager->Initialize();
    // A second call must not subscribe again, or one switch to the background would send "once"
    // twice.
    manager->Initialize();
    ASSERT_TRUE(manager->RegisterLocalNotification(Notification("once", At(1, 12, 0))));
    GoToBackground();
    // No frame is run before this check, so the hand-over does not wait for the main loop.
    EXPECT_EQ(Center::SentNotifications().size(), 1u) << "subscribed once however often initialised";
    const int cancels = Center::CancelAllCount();
    // Reported directly and not through ComeBack, which would run the frame at once and hide the
    // delay this test is about.
    Android::XUBridge::XUActivityJava::ReportVisibility(true);
    EXPECT_EQ(Center::CancelAllCount(), cancels) << "not before the next frame";
    Frame();
    EXPECT_EQ(Center::CancelAllCount(), cancels + 1);
}
