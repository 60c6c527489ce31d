// Each class handle is scoped, so an exception part-way releases what was taken.
#include "game/flow/ApplicationFlow.h"

#include <cstdint>
#include <string>

#include "android/AndroidBuildSettings.h"
#include "android/java/JavaClassHandle.h"
#include "android/java/JavaInstance.h"
#include "engine/loop/Debug.h"

namespace Utils::Helpers {

namespace {

// Restarts the app by leaving a launch request with Android's alarm service and then killing its
// own process. The order matters: the alarm is held by the system, outside this process, so it
// must be set before the kill. The calls go through Java by name and signature, so each signature
// string must match the Android method exactly.
constexpr int32_t FlagActivitySingleTop = 536870912;
// If an equal pending intent already exists, Android reuses it and updates its extras.
constexpr int32_t FlagUpdateCurrent = 134217728;
// Wall-clock time in milliseconds, which is why the alarm is computed from currentTimeMillis.
constexpr int32_t AlarmTypeRtc = 1;
constexpr int64_t RestartDelayMillis = 1000;

}  // namespace

bool ApplicationFlow::RestartApplication() {
    using Android::CallMethod;
    using Android::JavaValue;
    Android::JavaClassHandle player(Android::BuildSettings::PlayerClassName);
    const auto activity = player->GetStaticField("currentActivity", "Landroid/app/Activity;").AsObject();
    const auto packageManager =
        CallMethod(activity, "getPackageManager", {}, "Landroid/content/pm/PackageManager;").AsObject();
    const JavaValue packageName = CallMethod(activity, "getPackageName", {}, "Ljava/lang/String;");
    const auto intent =
        CallMethod(packageManager, "getLaunchIntentForPackage", {packageName}, "Landroid/content/Intent;").AsObject();
    CallMethod(intent, "setFlags", {JavaValue(FlagActivitySingleTop)}, "Landroid/content/Intent;");

    Android::JavaClassHandle pendingIntentClass("android.app.PendingIntent");
    const JavaValue pendingIntent = pendingIntentClass->CallStatic(
        "getActivity", {JavaValue(activity), JavaValue(int32_t{0}), JavaValue(intent), JavaValue(FlagUpdateCurrent)},
        "Landroid/app/PendingIntent;");
    const auto alarmManager =
        CallMethod(activity, "getSystemService", {JavaValue("alarm")}, "Ljava/lang/Object;").AsObject();
    Android::JavaClassHandle system("java.lang.System");
    const int64_t now = system->CallStatic("currentTimeMillis", {}, "J").AsLong();
    // With a clock reading of 5000 the alarm is set for 6000, leaving this process a second to end
    // first.
    CallMethod(alarmManager, "set", {JavaValue(AlarmTypeRtc), JavaValue(now + RestartDelayMillis), pendingIntent}, "V");
    // The time and the delay side by side, as the message has always been written.
    Engine::Debug::LogError("alarm_manager set time " + std::to_string(now) + std::to_string(RestartDelayMillis));

    // Closes the activity before the process that hosts it is killed.
    CallMethod(activity, "finish", {}, "V");
    Android::JavaClassHandle process("android.os.Process");
    const int32_t pid = process->CallStatic("myPid", {}, "I").AsInt();
    process->CallStatic("killProcess", {JavaValue(pid)}, "V");
    return true;
}

}  // namespace Utils::Helpers
