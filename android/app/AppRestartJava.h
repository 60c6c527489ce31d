// The Android classes an application reaches to restart itself: its activity's package manager and system
// services, launch intents, pending intents, the alarm manager, the system clock and the process. Each call that
// changes something is recorded; ending the own process quits the application.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Android {
class JavaInstance;
}

namespace Android::App {

inline constexpr const char* PackageManagerClassName = "android.content.pm.PackageManager";
inline constexpr const char* IntentClassName = "android.content.Intent";
inline constexpr const char* PendingIntentClassName = "android.app.PendingIntent";
inline constexpr const char* AlarmManagerClassName = "android.app.AlarmManager";
inline constexpr const char* SystemClassName = "java.lang.System";
inline constexpr const char* ProcessClassName = "android.os.Process";
// The process id myPid answers.
inline constexpr int32_t OwnPid = 4242;

// One alarm given to the alarm manager, with the pending intent and the intent it wraps.
struct ScheduledAlarm {
    int32_t type = 0;
    int64_t triggerAtMillis = 0;
    int32_t requestCode = 0;
    int32_t pendingIntentFlags = 0;
    std::string intentPackage;
    int32_t intentFlags = 0;
};

// Loads the classes (the recordings start empty; the clock answers the system's time).
void Define();
// Gives the activity getPackageManager, getPackageName, getSystemService ("alarm") and finish. Called while the
// activity is made, before it is shared.
void AddActivityMethods(JavaInstance& activity);

std::vector<ScheduledAlarm> Alarms();
int FinishCalls();
std::vector<int32_t> KilledProcesses();
// What currentTimeMillis answers from now on; a negative value goes back to the system clock.
void SetCurrentTimeMillis(int64_t millis);

}  // namespace Android::App
