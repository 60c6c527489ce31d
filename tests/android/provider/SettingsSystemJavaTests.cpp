// The player's activity reaches the system settings: the auto-rotate switch as a test sets it, and the errors of
// a device without the setting or without an activity.
#include <gtest/gtest.h>

#include "android/AndroidBuildSettings.h"
#include "android/java/JavaClass.h"
#include "android/java/JavaException.h"
#include "android/java/JavaInstance.h"
#include "android/player/EnginePlayerJava.h"
#include "android/provider/SettingsSystemJava.h"
#include "tests/android/AndroidFixture.h"

using namespace Android;
using Android::Player::EnginePlayerJava;
using Android::Provider::SettingsSystemJava;

namespace {

// The helpers walk the path from the player to a system setting: the static currentActivity field,
// then getContentResolver on that object, then the static getInt with the resolver and a name.
// Each helper looks things up again on every call, so a change made through SettingsSystemJava or
// EnginePlayerJava shows in the next read. A broken step ends in a JavaException, not in a default
// value.
class SettingsSystemJavaTest : public AndroidFixture {
protected:
    static JavaValue Activity() {
        return JavaClassLoader::FindClass(BuildSettings::PlayerClassName)
            ->GetStaticField("currentActivity", "Landroid/app/Activity;");
    }
    static JavaValue Resolver() {
        return CallMethod(Activity().AsObject(), "getContentResolver", {}, "Landroid/content/ContentResolver;");
    }
    // The resolver is a parameter so that a test can pass a Java null in its place.
    static JavaValue GetInt(const JavaValue& resolver, const char* name) {
        return JavaClassLoader::FindClass(SettingsSystemJava::ClassName)->CallStatic("getInt", {resolver, name}, "I");
    }
};

}  // namespace

TEST_F(SettingsSystemJavaTest, TheActivitysResolverReadsTheAutoRotateSwitch) {
    // The field must give the very object the player side holds, since the comparison is by
    // pointer.
    ASSERT_EQ(Activity().AsObject(), EnginePlayerJava::CurrentActivity());
    EXPECT_EQ(Activity().AsObject()->ClassName(), BuildSettings::PlayerActivityClassName);
    EXPECT_EQ(Resolver().AsObject(), EnginePlayerJava::ContentResolver());
    EXPECT_EQ(GetInt(Resolver(), "accelerometer_rotation").AsInt(), 1) << "on by default";
    SettingsSystemJava::SetAutoRotation(false);
    EXPECT_EQ(GetInt(Resolver(), "accelerometer_rotation").AsInt(), 0);
}

TEST_F(SettingsSystemJavaTest, AMissingSettingNullResolverOrGoneActivityIsAJavaError) {
    // A removed setting isn't the same as one switched off: off reads as 0, while a missing entry
    // throws and names the setting in the detail.
    SettingsSystemJava::Remove("accelerometer_rotation");
    try {
        GetInt(Resolver(), "accelerometer_rotation");
        FAIL() << "no exception";
    } catch (const JavaException& error) {
        EXPECT_EQ(error.JavaClassName(), SettingsSystemJava::SettingNotFoundException);
        EXPECT_EQ(error.Detail(), "accelerometer_rotation");
    }
    EXPECT_THROW(GetInt(JavaValue(), "accelerometer_rotation"), JavaException);
    // With no activity the field reads as null, AsObject gives a null pointer, and the method call
    // on it throws.
    EnginePlayerJava::ClearCurrentActivity();
    EXPECT_TRUE(Activity().IsNull());
    EXPECT_THROW(Resolver(), JavaException);
}

TEST_F(SettingsSystemJavaTest, ThePackageRecordsItsSplashModeInTheMetaData) {
    // The value is read by key through the utilities class and must equal the build constant, so
    // the two can't drift apart unnoticed.
    const JavaValue mode = JavaClassLoader::FindClass("com.xubridge.Utilities.Utilities")
                               ->CallStatic("UtilitiesGetMetaDataInt", {BuildSettings::SplashModeMetaDataKey}, "I");
    EXPECT_EQ(mode.AsInt(), BuildSettings::SplashMode);
}
