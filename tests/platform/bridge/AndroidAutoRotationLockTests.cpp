// The rotation lock follows the device's auto-rotate switch: made only when several orientations are allowed,
// re-applied when focus returns, and the player class's handle released on every path.
#include <gtest/gtest.h>

#include "android/java/JavaException.h"
#include "android/player/EnginePlayerJava.h"
#include "android/provider/SettingsSystemJava.h"
#include "engine/loop/Debug.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Screen.h"
#include "engine/objects/GameObject.h"
#include "platform/bridge/AndroidAutoRotationLock.h"
#include "platform/bridge/AndroidAutoRotationLockService.h"
#include "platform/bridge/AndroidScreenOrientationUtility.h"
#include "tests/platform/bridge/BridgeFixture.h"

using namespace Modules::General;
using Android::Player::EnginePlayerJava;
using Android::Provider::SettingsSystemJava;
using Engine::Screen;

namespace {

// The tests write the four autorotation flags of Screen, start the lock service, change the
// Java-side setting and read the flags back. The flags have to be set before the service starts,
// because it decides from them whether a lock is made, and they are what comes back once the
// switch is on. After the start, a gain of focus makes the lock read the switch again. The last
// tests call the orientation utility or the lock directly, to see what a failing Java call does.
struct Permissions {
    bool portrait, upsideDown, left, right;
    // Compares all four flags, so a test also fails when an orientation it did not mean to touch
    // has changed.
    bool operator==(const Permissions&) const = default;
};

class AndroidAutoRotationLockTest : public BridgeFixture {
protected:
    static void Allow(Permissions p) {
        Screen::SetAutorotateToPortrait(p.portrait);
        Screen::SetAutorotateToPortraitUpsideDown(p.upsideDown);
        Screen::SetAutorotateToLandscapeLeft(p.left);
        Screen::SetAutorotateToLandscapeRight(p.right);
    }
    static Permissions Allowed() {
        return {Screen::autorotateToPortrait(), Screen::autorotateToPortraitUpsideDown(),
                Screen::autorotateToLandscapeLeft(), Screen::autorotateToLandscapeRight()};
    }
    // Returns how often the service reported completion by the time InitializeService came back.
    // The callback holds a reference to a local variable, so it must run during the call and not
    // after it.
    static int StartService() {
        int completions = 0;
        AndroidAutoRotationLockService().InitializeService(
            nullptr, [&] { ++completions; }, nullptr);
        return completions;
    }
    // Gives an empty reference when no such object exists, which the tests take as the sign that
    // no lock was made.
    static Engine::Ref<Engine::GameObject> LockObject() { return Engine::GameObject::Find("AndroidAutoRotationLock"); }
};

// The values follow the field order: portrait, upside down, landscape left, landscape right.
constexpr Permissions kPortraitOnly{true, false, false, false};
constexpr Permissions kBothPortraits{true, true, false, false};
constexpr Permissions kNone{false, false, false, false};

}  // namespace

TEST_F(AndroidAutoRotationLockTest, AGameAllowingOneOrientationGetsNoLock) {
    Allow(kPortraitOnly);
    // Completion is reported once even though no lock is made, so whoever waits for the service
    // can go on.
    EXPECT_EQ(StartService(), 1);
    EXPECT_FALSE(LockObject());
    EXPECT_EQ(Allowed(), kPortraitOnly);
}

TEST_F(AndroidAutoRotationLockTest, WithTheSwitchOffTheScreenKeepsItsOrientationUntilTheSwitchIsOnAndFocusReturns) {
    Allow(kBothPortraits);
    SettingsSystemJava::SetAutoRotation(false);
    EXPECT_EQ(StartService(), 1);
    ASSERT_TRUE(LockObject());
    ASSERT_TRUE(LockObject()->GetComponent<AndroidAutoRotationLock>());
    EXPECT_EQ(Allowed(), kNone) << "both off at start";

    // The new setting has no effect by itself. The flags stay cleared through the loss of focus
    // and come back only when focus is gained.
    SettingsSystemJava::SetAutoRotation(true);
    Engine::FrameLoop::SendApplicationFocus(false);
    EXPECT_EQ(Allowed(), kNone) << "losing focus changes nothing";
    Engine::FrameLoop::SendApplicationFocus(true);
    EXPECT_EQ(Allowed(), kBothPortraits) << "restored";

    // No loss of focus comes first this time: a gain alone is enough to read the switch again and
    // clear the flags.
    SettingsSystemJava::SetAutoRotation(false);
    Engine::FrameLoop::SendApplicationFocus(true);
    EXPECT_EQ(Allowed(), kNone);
}

TEST_F(AndroidAutoRotationLockTest, TheLockSurvivesSceneLoads) {
    Allow(kBothPortraits);
    StartService();
    auto lock = LockObject();
    ASSERT_TRUE(lock);
    // Checks the scene the object lives in instead of loading another one.
    EXPECT_EQ(lock->scene().name(), "DontDestroyOnLoad");
}

TEST_F(AndroidAutoRotationLockTest, ThePlayerClassIsReleasedOnceWhateverTheJavaSideAnswers) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*arrange)();
        bool throws;
        // Read only when throws is false; the throwing rows fill it with false as a placeholder.
        bool allowed;
    };
    // The switch counts as on in the first row only: a stored 2 gives false just as off does,
    // while a missing setting or activity raises an exception.
    const Case cases[] = {
        {"switch on", [] { SettingsSystemJava::SetAutoRotation(true); }, false, true},
        {"switch off", [] { SettingsSystemJava::SetAutoRotation(false); }, false, false},
        {"another value", [] { SettingsSystemJava::SetInt("accelerometer_rotation", 2); }, false, false},
        {"setting missing", [] { SettingsSystemJava::Remove("accelerometer_rotation"); }, true, false},
        {"no activity", [] { EnginePlayerJava::ClearCurrentActivity(); }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Installs the Java side anew for each row, since a row may remove the setting or clear
        // the activity and the next one must not inherit that.
        Android::Runtime::Install();
        // Taken before the row's arrangement and compared as a difference, so releases from
        // earlier rows do not count.
        const uint64_t before = EnginePlayerJava::HandleReleases();
        c.arrange();
        if (c.throws) {
            EXPECT_THROW(AndroidScreenOrientationUtility::AllowAutoRotation(), Android::JavaException);
        } else {
            EXPECT_EQ(AndroidScreenOrientationUtility::AllowAutoRotation(), c.allowed);
        }
        // Checked after both branches: the handle must be released exactly once even when an
        // exception leaves the call early.
        EXPECT_EQ(EnginePlayerJava::HandleReleases(), before + 1);
    }
}

// The switch is off at the start, so the state to be preserved is all four flags cleared, not the
// portraits allowed before.
TEST_F(AndroidAutoRotationLockTest, AFailingJavaCallLeavesThePermissionsAsTheyWere) {
    Allow(kBothPortraits);
    SettingsSystemJava::SetAutoRotation(false);
    StartService();
    auto lock = LockObject()->GetComponent<AndroidAutoRotationLock>();
    SettingsSystemJava::Remove("accelerometer_rotation");
    // Called directly, the error reaches the caller. Through the focus event below it ends in the
    // engine's log instead, and the capture starts only after this call, so it counts that one
    // entry.
    EXPECT_THROW(lock->UpdateAutoRotation(), Android::JavaException);
    EXPECT_EQ(Allowed(), kNone);
    Engine::LogCapture log;
    Engine::FrameLoop::SendApplicationFocus(true);
    EXPECT_EQ(Allowed(), kNone);
    EXPECT_EQ(log.Entries(Engine::LogType::Exception).size(), 1u) << "the engine logs the focus handler's error";
}
