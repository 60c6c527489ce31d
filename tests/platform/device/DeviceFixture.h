// Test base for the device services: the bridge's clean engine and Java side, an empty key-value store, settings
// assets made from their code defaults, a fresh service hub, a clock that moves only when told, and frames that
// let a loopback server answer between them.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "core/time/Clock.h"
#include "core/time/DateTime.h"
#include "engine/device/AdvertisingIdentifier.h"
#include "engine/device/SystemInfo.h"
#include "engine/loop/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/helpers/EngineSingleton.h"
#include "framework/helpers/TargetSettings.h"
#include "framework/ioc/Services.h"
#include "platform/bridge/XUAndroidJavaSingletone.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/DeviceServicesSettings.h"
#include "platform/device/ReachabilityHandler.h"
#include "platform/device/Utilities.h"
#include "tests/platform/bridge/BridgeFixture.h"
#include "tests/support/TemporaryFolder.h"

class DeviceFixture : public BridgeFixture {
protected:
    void SetUp() override {
        Core::SetClock(clock);
        Core::TimerTime::Reset();
        BridgeFixture::SetUp();
        ResetDevice();
        Engine::Resources::ResetForTests();
        Engine::Resources::SetContentRoot(folder.path().string());
        Modules::General::DeviceServicesSettings::RegisterAsset();
        Modules::General::TargetSettings::RegisterAsset();
    }
    void TearDown() override {
        BridgeFixture::TearDown();
        ResetDevice();
        Engine::Resources::ResetForTests();
        Core::SetClock(nullptr);
        Core::TimerTime::Reset();
    }

    static void ResetDevice() {
        Engine::PlayerPrefs::DeleteAll();
        Modules::General::Services::ResetForTests();
        Modules::General::Singletons::ResetAllForTests();
        Modules::General::DeviceInfo::ResetForTests();
        Modules::General::ReachabilityHandler::ResetForTests();
        XUAndroidJavaSingletone<Modules::General::Utilities>::ResetForTests();
        Engine::AdvertisingIdentifier::ResetForTests();
        Engine::SystemInfo::ResetForTests();
    }

    static Engine::Ref<Modules::General::DeviceServicesSettings> Settings() {
        return Modules::General::DeviceServicesSettings::Instance();
    }
    void SetUtcNow(const Core::DateTime& utc) { clock->SetUtcNowTicks(utc.Ticks()); }

    // Frames of 50 ms until done, with a moment of real time between them for the loopback server; the UTC
    // clock stands still meanwhile. False when it never gets there.
    bool DriveUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 3000; ++frame) {
            Frame(0.05f);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // A few frames past anything already due, so a test can tell that nothing more happens.
    void Settle(int frames = 10) {
        for (int i = 0; i < frames; ++i) {
            Frame(0.05f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::shared_ptr<Core::ManualClock> clock =
        std::make_shared<Core::ManualClock>(Core::DateTime(2024, 3, 1, 12, 5, 0, Core::DateTimeKind::Utc).Ticks());
    TestSupport::TemporaryFolder folder{"device-services"};
    Engine::LogCapture log;
};
