// Intents and pending intents are plain records here: only what the alarm needs of them is kept.
#include "android/app/AppRestartJava.h"

#include <chrono>
#include <memory>
#include <mutex>

#include "android/java/JavaClass.h"
#include "android/java/JavaInstance.h"
#include "engine/loop/Application.h"

namespace Android::App {

namespace {

// Plays the Android side of an application restart and records what was asked of it. A launch
// intent comes from the activity's package manager, getActivity copies its package and flags into
// a pending intent, and the alarm manager's set copies both into a ScheduledAlarm. Alarms, finish
// calls and killed ids gather in one Recording behind recordingMutex, and the getters return
// copies of them. Define empties that recording and loads the classes, while AddActivityMethods
// gives an activity its entry points. An alarm is only stored here; nothing in this code fires it.
struct Recording {
    std::vector<ScheduledAlarm> alarms;
    int finishCalls = 0;
    std::vector<int32_t> killed;
    // Values from 0 up replace the system clock; -1 means that no time is fixed.
    int64_t fixedMillis = -1;
};

// Guards recording alone; the records inside intent and pending intent objects are read and
// written without it.
std::mutex recordingMutex;
Recording recording;

// What an intent or a pending intent carries, kept beside the Java object that stands for it.
struct IntentRecord {
    std::string package;
    int32_t flags = 0;
};
struct PendingIntentRecord {
    // A copy by value, so a setFlags call made after getActivity no longer reaches the pending
    // intent.
    IntentRecord intent;
    int32_t requestCode = 0;
    int32_t flags = 0;
};

class IntentObject : public JavaInstance {
public:
    explicit IntentObject(std::string package) : JavaInstance(IntentClassName) { record.package = std::move(package); }
    IntentRecord record;
};

// Has no Java methods of its own, hence the plain JavaObject base; it is only passed on to the
// alarm manager, which reads the record.
class PendingIntentObject : public JavaObject {
public:
    explicit PendingIntentObject(PendingIntentRecord pending)
        : JavaObject(PendingIntentClassName), record(std::move(pending)) {}
    PendingIntentRecord record;
};

std::shared_ptr<IntentObject> NewLaunchIntent(std::string package) {
    auto intent = std::make_shared<IntentObject>(std::move(package));
    // The intent stores the lambda below, so a shared pointer captured there would make the intent
    // own itself and never be freed.
    std::weak_ptr<IntentObject> self = intent;
    intent->AddMethod("setFlags", "(I)Landroid/content/Intent;", [self](const JavaArgs& args) {
        auto held = self.lock();
        // Replaces the earlier flags instead of adding to them: setFlags(1) followed by
        // setFlags(2) leaves 2, not 3.
        if (held) held->record.flags = args.at(0).AsInt();
        // Returns the same intent, so that calls can be chained as in Java.
        return JavaValue(held);
    });
    return intent;
}

std::shared_ptr<JavaInstance> NewAlarmManager() {
    auto alarms = std::make_shared<JavaInstance>(AlarmManagerClassName);
    alarms->AddMethod("set", "(IJLandroid/app/PendingIntent;)V", [](const JavaArgs& args) {
        ScheduledAlarm alarm;
        alarm.type = args.at(0).AsInt();
        alarm.triggerAtMillis = args.at(1).AsLong();
        // If the object is of another type the cast gives null, and the alarm is still recorded
        // with request code and flags 0 and an empty package.
        if (auto pending = std::dynamic_pointer_cast<PendingIntentObject>(args.at(2).AsObject())) {
            alarm.requestCode = pending->record.requestCode;
            alarm.pendingIntentFlags = pending->record.flags;
            alarm.intentPackage = pending->record.intent.package;
            alarm.intentFlags = pending->record.intent.flags;
        }
        std::lock_guard<std::mutex> lock(recordingMutex);
        recording.alarms.push_back(std::move(alarm));
        return JavaValue();
    });
    return alarms;
}

// A fixed time wins over the system clock: after SetCurrentTimeMillis(1000) each call gives 1000
// until the value is changed. Otherwise the result is the milliseconds since the system clock's
// epoch.
int64_t NowMillis() {
    {
        std::lock_guard<std::mutex> lock(recordingMutex);
        if (recording.fixedMillis >= 0) return recording.fixedMillis;
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

void Define() {
    {
        std::lock_guard<std::mutex> lock(recordingMutex);
        // The fresh Recording also puts fixedMillis back to -1, so a fixed time does not outlive a
        // second Define.
        recording = Recording();
    }
    JavaClassLoader::DefineClass(PackageManagerClassName);
    JavaClassLoader::DefineClass(IntentClassName);
    JavaClassLoader::DefineClass(AlarmManagerClassName);
    // The context is any object here: the stand-in VM knows no class hierarchy to match an activity to Context.
    JavaClassLoader::DefineClass(PendingIntentClassName)
        ->AddStaticMethod("getActivity", "(Ljava/lang/Object;ILandroid/content/Intent;I)Landroid/app/PendingIntent;",
                          [](const JavaArgs& args) {
                              PendingIntentRecord pending;
                              // Arguments 1 and 3 belong to the pending intent, not to the intent:
                              // getActivity(context, 7, intent, 3) gives request code 7 and
                              // pending flags 3. Argument 0, the context, is not read.
                              pending.requestCode = args.at(1).AsInt();
                              pending.flags = args.at(3).AsInt();
                              // With any other object the pending intent is still made, around an
                              // empty package and intent flags 0.
                              if (auto intent = std::dynamic_pointer_cast<IntentObject>(args.at(2).AsObject())) {
                                  pending.intent = intent->record;
                              }
                              return JavaValue(std::make_shared<PendingIntentObject>(std::move(pending)));
                          });
    JavaClassLoader::DefineClass(SystemClassName)->AddStaticMethod("currentTimeMillis", "()J", [](const JavaArgs&) {
        return JavaValue(NowMillis());
    });
    JavaClassLoader::DefineClass(ProcessClassName)
        ->AddStaticMethod("myPid", "()I", [](const JavaArgs&) { return JavaValue(OwnPid); })
        .AddStaticMethod("killProcess", "(I)V", [](const JavaArgs& args) {
            const int32_t pid = args.at(0).AsInt();
            {
                // The lock ends before Quit below. The mutex is not recursive, so anything Quit
                // runs that reads the recordings would otherwise deadlock.
                std::lock_guard<std::mutex> lock(recordingMutex);
                recording.killed.push_back(pid);
            }
            // Other process ids are recorded and have no further effect.
            if (pid == OwnPid) Engine::Application::Quit(0);
            return JavaValue();
        });
}

void AddActivityMethods(JavaInstance& activity) {
    // Made once per activity and captured by the method below, so repeated getPackageManager calls
    // return the same object; the alarm manager is handled alike.
    auto packageManager = std::make_shared<JavaInstance>(PackageManagerClassName);
    packageManager->AddMethod("getLaunchIntentForPackage", "(Ljava/lang/String;)Landroid/content/Intent;",
                              [](const JavaArgs& args) {
                                  const auto package = args.at(0).AsString();
                                  // Only the application's own package has a launch intent here.
                                  if (!package || *package != Engine::Application::identifier()) return JavaValue();
                                  return JavaValue(NewLaunchIntent(*package));
                              });
    auto alarms = NewAlarmManager();
    activity.AddMethod("getPackageManager", "()Landroid/content/pm/PackageManager;",
                       [packageManager](const JavaArgs&) { return JavaValue(packageManager); });
    activity.AddMethod("getPackageName", "()Ljava/lang/String;",
                       [](const JavaArgs&) { return JavaValue(Engine::Application::identifier()); });
    activity.AddMethod("getSystemService", "(Ljava/lang/String;)Ljava/lang/Object;", [alarms](const JavaArgs& args) {
        const auto name = args.at(0).AsString();
        // A null name or any service but the alarm manager gets an empty value.
        return name && *name == "alarm" ? JavaValue(alarms) : JavaValue();
    });
    activity.AddMethod("finish", "()V", [](const JavaArgs&) {
        std::lock_guard<std::mutex> lock(recordingMutex);
        ++recording.finishCalls;
        return JavaValue();
    });
}

// The copy is made under the lock and lists the alarms in the order they were set.
std::vector<ScheduledAlarm> Alarms() {
    std::lock_guard<std::mutex> lock(recordingMutex);
    return recording.alarms;
}

int FinishCalls() {
    std::lock_guard<std::mutex> lock(recordingMutex);
    return recording.finishCalls;
}

std::vector<int32_t> KilledProcesses() {
    std::lock_guard<std::mutex> lock(recordingMutex);
    return recording.killed;
}

void SetCurrentTimeMillis(int64_t millis) {
    std::lock_guard<std::mutex> lock(recordingMutex);
    recording.fixedMillis = millis;
}

}  // namespace Android::App
