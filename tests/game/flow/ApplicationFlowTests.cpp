// The restart goes through the device's Java side: an alarm a second later relaunches the package, then the
// activity finishes and the process ends, which quits the application; a failure on the way reaches the caller.
#include <gtest/gtest.h>

#include "android/app/AppRestartJava.h"
#include "android/java/JavaException.h"
#include "android/player/EnginePlayerJava.h"
#include "engine/loop/Application.h"
#include "engine/loop/Debug.h"
#include "game/flow/ApplicationFlow.h"
#include "tests/platform/bridge/BridgeFixture.h"

namespace {

using Android::Player::EnginePlayerJava;
using Utils::Helpers::ApplicationFlow;
namespace App = Android::App;

// Adds nothing to BridgeFixture; it gives these tests a suite name of their own.
class ApplicationFlowTest : public BridgeFixture {};

TEST_F(ApplicationFlowTest, SchedulesTheLaunchIntentASecondLaterThenFinishesAndEndsTheProcess) {
    // A fixed clock makes the trigger time exact: 1'700'000'000'000 plus a delay of 1000 ms is the
    // 1'700'000'001'000 expected of the alarm below.
    App::SetCurrentTimeMillis(1'700'000'000'000);
    Engine::LogCapture log;
    // The release counter keeps running across calls, so the test compares against this starting
    // value instead of a fixed number.
    const uint64_t releases = EnginePlayerJava::HandleReleases();

    EXPECT_TRUE(ApplicationFlow::RestartApplication());

    const auto alarms = App::Alarms();
    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0].type, 1);  // RTC
    EXPECT_EQ(alarms[0].triggerAtMillis, 1'700'000'001'000);
    EXPECT_EQ(alarms[0].requestCode, 0);
    EXPECT_EQ(alarms[0].pendingIntentFlags, 134217728);  // FLAG_UPDATE_CURRENT
    EXPECT_EQ(alarms[0].intentPackage, Engine::Application::identifier());
    EXPECT_EQ(alarms[0].intentFlags, 536870912);  // FLAG_ACTIVITY_SINGLE_TOP
    // The text holds the start time and the delay side by side, 1700000000000 followed by 1000;
    // the sum is what the alarm carries.
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "alarm_manager set time 17000000000001000"));
    EXPECT_EQ(App::FinishCalls(), 1);
    EXPECT_EQ(App::KilledProcesses(), std::vector<int32_t>{App::OwnPid});
    EXPECT_TRUE(Engine::Application::quitRequested());
    EXPECT_EQ(Engine::Application::exitCode(), 0);
    EXPECT_EQ(EnginePlayerJava::HandleReleases(), releases + 1);
}

TEST_F(ApplicationFlowTest, WithoutAnActivityTheJavaErrorReachesTheCallerAndNothingIsScheduled) {
    EnginePlayerJava::ClearCurrentActivity();
    // Read after the activity is cleared, so that a release made by the clearing itself is not
    // counted.
    const uint64_t releases = EnginePlayerJava::HandleReleases();

    EXPECT_THROW(ApplicationFlow::RestartApplication(), Android::JavaException);

    EXPECT_TRUE(App::Alarms().empty());
    EXPECT_TRUE(App::KilledProcesses().empty());
    EXPECT_FALSE(Engine::Application::quitRequested());
    // One handle is released on the throwing path too, the same balance as after a successful
    // restart.
    EXPECT_EQ(EnginePlayerJava::HandleReleases(), releases + 1);
}

}  // namespace
