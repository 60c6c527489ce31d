// The demo's four buttons, tapped through the event system: each registers on the demo's own manager, and
// enabling, disabling and enabling again leaves one listener per button.
#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/UIPointer.h"
#include "framework/scheduling/Scheduler.h"
#include "platform/notifications/DemoNotificationController.h"
#include "tests/engine/ui/events/EventRig.h"
#include "tests/platform/notifications/NotificationFixture.h"

using Modules::Notification::DemoNotificationController;

namespace {

// Puts the demo into a world with working pointer events, so a tap takes the same route as a
// user's. The controller uses NotificationManager::Instance(), not the manager the base fixture
// owns, so the tests read their results from there.
class DemoNotificationControllerTest : public NotificationFixture {
protected:
    void SetUp() override {
        NotificationFixture::SetUp();
        rig.emplace();  // a fresh world of its own: the main thread and the scheduler come back after it
        Core::MainThreadContext::Install();
        Modules::General::Scheduler::ResetForTests();
        Modules::General::Scheduler::Instance();

        auto holder = Engine::GameObject::Create("Demo");
        // Kept inactive while the button fields are filled. Listeners are added on enabling, which
        // would otherwise happen before there are buttons to listen to.
        holder->SetActive(false);
        demo = holder->AddComponent<DemoNotificationController>();
        demo->sendMinuteNotificationButton = Button("Minute", 5);
        demo->sendHourNotificationButton = Button("Hour", 55);
        demo->sendRepeatableMinuteNotificationButton = Button("Repeat", 105);
        demo->clearNotificationsButton = Button("Clear", 155);
        holder->SetActive(true);
        rig->Frame();  // Start
    }
    void TearDown() override {
        // The world goes first, in the reverse order of SetUp, while the engine state of the base
        // fixture still exists.
        rig.reset();
        NotificationFixture::TearDown();
    }
    Engine::Ref<Engine::UI::Button> Button(const std::string& name, float x) {
        return rig->ImageAt(name, x, 30, 40, 40)->gameObject()->AddComponent<Engine::UI::Button>();
    }
    // Aims at the middle of a 40 by 40 button placed at (x, 30): "Minute" at 5 is hit at (25, 50).
    // The buttons stand 50 apart, so a tap meets one of them.
    static void Tap(float x) { Engine::UI::UIPointer::Tap({x + 20, 50}); }

    std::optional<UiTests::EventRig> rig;
    Engine::Ref<DemoNotificationController> demo;
};

}  // namespace

TEST_F(DemoNotificationControllerTest, StartingInitialisesTheDemosOwnManager) {
    EXPECT_EQ(Center::Channels().size(), 1u);
    EXPECT_EQ(Center::CancelAllCount(), 1);
    EXPECT_EQ(NotificationManager::Instance(), NotificationManager::Instance());
    EXPECT_NE(NotificationManager::Instance(), manager);
}

TEST_F(DemoNotificationControllerTest, EachButtonRegistersItsTestNotification) {
    Tap(5);
    Tap(55);
    Tap(105);
    const auto records = NotificationManager::Instance()->RegisteredNotifications();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].notificationId, "testId0");
    EXPECT_EQ(records[0].fireDate, At(1, 10, 1)) << "06:01, moved into the window";
    EXPECT_EQ(records[0].notificationText, "Test notification text");
    EXPECT_EQ(records[0].notificationShowCount, 1);
    EXPECT_EQ(records[1].notificationId, "testId1");
    // 11:00 is refused as well, being 59 minutes after 10:01, which leaves 12:00.
    EXPECT_EQ(records[1].fireDate, At(1, 12, 0)) << "07:00 moves to 10:00, then on past 10:01 an hour at a time";
    EXPECT_EQ(records[2].notificationId, "testId2");
    // The minute is kept while the hour moves on: 10:01 is taken, 11:01 and 12:01 are 59 minutes
    // and 1 minute from 12:00, and 13:01 is the first that clears both.
    EXPECT_EQ(records[2].fireDate, At(1, 13, 1));
    EXPECT_EQ(records[2].notificationShowCount, 7);
    // One date each for the first two and seven for the repeated one, whose later days meet no
    // other date.
    EXPECT_EQ(NotificationManager::Instance()->TakenDates().size(), 9u);
    EXPECT_TRUE(records[2].notificationTitle.empty());

    Tap(155);
    EXPECT_TRUE(NotificationManager::Instance()->RegisteredNotifications().empty());
}

TEST_F(DemoNotificationControllerTest, EnabledDisabledAndEnabledAgainAClickRunsOnce) {
    demo->SetEnabled(false);
    // Starting has already withdrawn once, so the test compares with this count. A listener left
    // over from the first enabling would make the last tap add two instead of one.
    const int cancels = Center::CancelAllCount();
    Tap(155);
    EXPECT_EQ(Center::CancelAllCount(), cancels) << "no listener while disabled";
    demo->SetEnabled(true);
    Tap(155);
    EXPECT_EQ(Center::CancelAllCount(), cancels + 1);
}
