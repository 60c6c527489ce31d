// The shipped start-up queue with the native platform's services: the rotation lock at 5 and the notification
// manager at 6, bound to INotificationManager; one background switch, printed as the OS received it.
#include <gtest/gtest.h>

#include <iostream>

#include "android/xubridge/XUActivityJava.h"
#include "engine/notifications/AndroidNotificationCenter.h"
#include "framework/initialization/InitQueueServiceClass.h"
#include "framework/initialization/InitializationQueue.h"
#include "framework/initialization/InitializationQueueConfiguration.h"
#include "framework/ioc/Services.h"
#include "platform/bridge/NativePlatformRegistration.h"
#include "platform/device/DeviceServicesRegistration.h"
#include "platform/notifications/NotificationManager.h"
#include "tests/core/time/ScopedTimeZone.h"
#include "tests/platform/device/DeviceFixture.h"

using namespace Modules::General;
using Engine::Notifications::AndroidNotificationCenter;
using InitializationQueue::ServiceClassRegistry;

namespace {

// Fills the service registry as a start-up would, then checks both its entries and what a real
// queue run builds from them. SetUp empties the registry before the known, device and native
// platform services are registered, because the lookups and the queue both read that shared state.
// The second test loads the shipped configuration, drives the queue to completion, takes the
// manager from the container and follows one registration through to the OS side.
class NotificationQueueTest : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        AndroidNotificationCenter::ResetForTests();
        Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
        InitializationQueue::InitializationQueueConfiguration::RegisterAsset();
        ServiceClassRegistry::ResetForTests();
        ServiceClassRegistry::RegisterKnownServices();
        RegisterDeviceServices();
        RegisterNativePlatformServices();
    }
    void TearDown() override {
        // Work still running on the Java library's thread could touch the registry and the
        // notification centre, so it has to finish before either is reset.
        Android::JavaLibraryThread::WaitIdle();
        ServiceClassRegistry::ResetForTests();
        DeviceFixture::TearDown();
        AndroidNotificationCenter::ResetForTests();
    }
    // A member is built before SetUp runs and destroyed after TearDown, so local dates equal UTC
    // for the whole test.
    ScopedTimeZone zone{"UTC0"};
};

}  // namespace

TEST_F(NotificationQueueTest, BothServicesAreKnownByTheirConfiguredNamesWithTheirOrders) {
    const auto rotation = ServiceClassRegistry::Find("Modules.General.AndroidAutoRotationLockService, Modules.General");
    ASSERT_TRUE(rotation && rotation->attribute);
    EXPECT_EQ(rotation->attribute->Order, 5);
    // No interface is bound for the rotation lock, while the manager below is bound to one and can
    // be resolved through it.
    EXPECT_EQ(rotation->attribute->BindTo, nullptr);
    const auto notifications =
        ServiceClassRegistry::Find("Modules.Notification.NotificationManager, Modules.Notification");
    ASSERT_TRUE(notifications && notifications->attribute);
    EXPECT_EQ(notifications->attribute->Order, 6);
    EXPECT_EQ(notifications->attribute->BindTo, Core::TypeOf<Abstraction::INotificationManager>());
}

TEST_F(NotificationQueueTest, TheShippedQueueStartsTheManagerWhichHandsNotificationsToTheOsInTheBackground) {
    auto shipped = Engine::Resources::LoadSettings<InitializationQueue::InitializationQueueConfiguration>();
    ASSERT_TRUE(shipped);
    InitializationQueue::InitializationQueue queue(Services::Container());
    int completions = 0;
    queue.SetOnComplete([&] { ++completions; });
    queue.Apply(*shipped);
    ASSERT_TRUE(DriveUntil([&] { return completions > 0; }));

    auto manager = Services::NotificationManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager, Services::GetService<Abstraction::INotificationManager>());
    // The queue's manager is a separate object from the one Instance() gives, so a registration
    // made on one must not be looked for on the other.
    EXPECT_NE(manager, Modules::Notification::NotificationManager::Instance());
    EXPECT_EQ(AndroidNotificationCenter::Channels().size(), 1u);
    EXPECT_EQ(AndroidNotificationCenter::CancelAllCount(), 1) << "what earlier runs left is withdrawn";
    EXPECT_FALSE(Engine::GameObject::Find("AndroidAutoRotationLock")) << "the game allows portrait only";

    // The expected text below puts tomorrow at 2 March 2024, so the test clock stands at 1 March.
    const Core::DateTime tomorrow = Core::DateTime::Now().Date().AddDays(1);
    ASSERT_TRUE(manager->RegisterLocalNotification(
        Abstraction::NotificationData("come_back", "Your customers miss you", tomorrow.AddHours(8), 2)));
    Android::XUBridge::XUActivityJava::ReportVisibility(false);

    const auto sent = AndroidNotificationCenter::SentNotifications();
    // One registration with a last argument of 2 gives two OS notifications on successive days.
    // The 08:00 asked for is delivered as 10:00: 2 March 10:00, then 3 March 10:00.
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& notification : sent) std::cout << "OS notification " << Describe(notification) << "\n";
    EXPECT_EQ(Describe(sent[0]),
              "#1 default_channel 03/02/2024 10:00:00: \"Brewdock\" \"Your customers miss you\" "
              "small=app_icon_small large=app_icon_large intent=\"\"");
    EXPECT_EQ(sent[1].notification.fireTime, tomorrow.AddDays(1).AddHours(10));
}
