// Test base for local notifications: the bridge's clean engine and Java side, a pinned time zone and a clock
// standing at D 06:00 local (D = 2024-03-01), an empty key-value store, settings from a folder of the test's
// own, a fresh OS package and a manager of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "android/java/JavaLibraryThread.h"
#include "android/xubridge/XUActivityJava.h"
#include "core/time/Clock.h"
#include "core/time/DateTime.h"
#include "engine/loop/Application.h"
#include "engine/notifications/AndroidNotificationCenter.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/helpers/EngineSingleton.h"
#include "platform/notifications/EngineNotificationSettings.h"
#include "platform/notifications/NotificationManager.h"
#include "tests/core/time/ScopedTimeZone.h"
#include "tests/platform/bridge/BridgeFixture.h"
#include "tests/support/TemporaryFolder.h"

class NotificationFixture : public BridgeFixture {
protected:
    using NotificationData = Modules::General::Abstraction::NotificationData;
    using NotificationManager = Modules::Notification::NotificationManager;
    using Center = Engine::Notifications::AndroidNotificationCenter;

    void SetUp() override {
        Core::SetClock(clock);
        BridgeFixture::SetUp();
        ResetModule();
        Engine::Resources::SetContentRoot(folder.string());
        Modules::Notification::EngineNotificationSettings::RegisterAsset();
        Engine::Application::SetProductName("Brewdock");
    }
    void TearDown() override {
        Android::JavaLibraryThread::WaitIdle();
        manager.reset();
        ResetModule();
        BridgeFixture::TearDown();
        Core::SetClock(nullptr);
    }
    static void ResetModule() {
        Engine::PlayerPrefs::DeleteAll();
        Center::ResetForTests();
        Engine::Resources::ResetForTests();
        Modules::General::Singletons::ResetAllForTests();
        NotificationManager::ResetForTests();
    }

    // Local wall-clock time on day D + (day - 1) of March 2024.
    static Core::DateTime At(int day, int hour, int minute = 0) {
        return Core::DateTime(2024, 3, day, hour, minute, 0, Core::DateTimeKind::Local);
    }
    static NotificationData Notification(const std::string& id, Core::DateTime fireDate, int showCount = 1,
                                         const std::string& title = "Title") {
        return NotificationData(id, "Text of " + id, fireDate, showCount, title, "intent:" + id);
    }
    Core::DateTime FireDateOf(const std::string& id) const {
        for (const NotificationData& record : manager->RegisteredNotifications())
            if (record.notificationId == id) return record.fireDate;
        ADD_FAILURE() << id << " is not registered";
        return {};
    }
    // The activity hides (the report runs on the Java library's thread) or shows again (the manager hears of it
    // on the main thread at the next frame).
    static void GoToBackground() { Android::XUBridge::XUActivityJava::ReportVisibility(false); }
    void ComeBack() {
        Android::XUBridge::XUActivityJava::ReportVisibility(true);
        Frame();
    }
    static std::vector<Core::DateTime> PendingFireTimes() {
        std::vector<Core::DateTime> times;
        for (const auto& sent : Center::PendingNotifications()) times.push_back(sent.notification.fireTime);
        return times;
    }

    ScopedTimeZone zone{"UTC0"};
    std::shared_ptr<Core::ManualClock> clock =
        std::make_shared<Core::ManualClock>(Core::DateTime(2024, 3, 1, 6, 0, 0, Core::DateTimeKind::Utc).Ticks());
    TestSupport::TemporaryFolder folder{"notifications"};
    std::shared_ptr<NotificationManager> manager = std::make_shared<NotificationManager>();
};
