// Stand-in of the Firebase SDK (app, analytics, crash reporting, installations): records every call in memory
// and in the trace "firebase_sdk_trace.jsonl"; what the SDK answers is scripted by tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/tasks/MainThreadContext.h"
#include "core/tasks/Task.h"

namespace Firebase {

enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavilableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdaterequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

std::string DependencyStatusName(DependencyStatus status);

// An analytics parameter keeps its kind apart: text, 64-bit integer or double.
struct Parameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

// One recorded call: "LogEvent", "SetUserProperty", "SetCustomKey", ...; name and value as the call has them.
struct SdkCall {
    std::string method;
    std::string name;
    std::string value;
    std::vector<Parameter> parameters;
    bool hasParameters = false;  // LogEvent with a parameter list, even an empty one
};

// All members are static and thread-safe.
class FirebaseSdk {
public:
    FirebaseSdk() = delete;

    // App. The check completes at once with the scripted status (Available by default).
    static Core::Task<DependencyStatus> CheckAndFixDependenciesAsync();
    static void TakeDefaultInstance();
    static void SetLogLevelDebug();
    // The continuation runs on the main thread at its next pump.
    template <class T, class F>
    static auto ContinueWithOnMainThread(const Core::Task<T>& task, F&& continuation) {
        return task.ContinueWith(std::forward<F>(continuation), &Core::MainThreadContext::Instance());
    }

    // Analytics.
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
    static void SetUserProperty(const std::string& name, const std::string& value);
    static void SetUserId(const std::string& id);

    // Crash reporting.
    static void SetCustomKey(const std::string& key, const std::string& value);
    static void SetCrashlyticsUserId(const std::string& id);
    static void LogException(const std::string& message);
    static void Log(const std::string& message);

    // Installations: the id task completes with the scripted id, fails when the script says so, and stays
    // pending until CompleteInstallationId when no id is scripted.
    static Core::Task<std::string> GetInstallationIdAsync();

    // Scripting and inspection for tests.
    static void ScriptDependencyStatus(DependencyStatus status);
    static void ScriptInstallationId(std::optional<std::string> id, bool fails = false);
    static void CompleteInstallationId(const std::string& id);
    static std::vector<SdkCall> Calls();
    static std::vector<SdkCall> Calls(const std::string& method);
    static std::string TracePath();
    static void ResetForTests();
};

}  // namespace Firebase
