// Methods without bodies: the class's own call log is the record.
#include "android/xubridge/XUNotificationManagerJava.h"

namespace Android::XUBridge {

// Registers the three notification methods with no body, so a call has no effect here beyond the
// entry in the class's log, which Calls reads back.
void XUNotificationManagerJava::Define() {
    auto manager = JavaClassLoader::DefineClass(ClassName);
    manager->AddStaticMethod("XUNotificationInit", "()V", nullptr);
    manager->AddStaticMethod("XUNotificationScheduleLocalNotification", ScheduleSignature, nullptr);
    manager->AddStaticMethod("XUNotificationCancelAllLocalNotificationWithKey", "(Ljava/lang/String;)V", nullptr);
}

std::vector<JavaCall> XUNotificationManagerJava::Calls() {
    // Looked up by name on each call, as no reference to the class is kept here.
    auto loaded = JavaClassLoader::Lookup(ClassName);
    return loaded ? loaded->Calls() : std::vector<JavaCall>{};
}

}  // namespace Android::XUBridge
