// The library's older notification class com.xubridge.XUNotificationManager.XUNotificationManager: it accepts
// its three calls and records them, in order, with their arguments.
#pragma once

#include <vector>

#include "android/java/JavaClass.h"

namespace Android::XUBridge {

class XUNotificationManagerJava {
public:
    XUNotificationManagerJava() = delete;

    static constexpr const char* ClassName = "com.xubridge.XUNotificationManager.XUNotificationManager";
    // XUNotificationScheduleLocalNotification's parameters: key, id, notification icon, view icon, view background,
    // title (String each), title colour (int), description (String), description colour (int), fire date (String),
    // days repeat (int), custom view factory class name (String).
    static constexpr const char* ScheduleSignature =
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
        "Ljava/lang/String;ILjava/lang/String;ILjava/lang/String;ILjava/lang/String;)V";

    // Loads the class with no calls: XUNotificationInit(), XUNotificationScheduleLocalNotification(...) and
    // XUNotificationCancelAllLocalNotificationWithKey(String).
    static void Define();

    // The calls the class has received; empty before Define.
    static std::vector<JavaCall> Calls();
};

}  // namespace Android::XUBridge
