// The recorded Firebase SDK calls and their trace lines.
#include "sdks/firebase/FirebaseSdk.h"

#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/tasks/TaskCompletionSource.h"
#include "sdks/firebase/JsonLinesTrace.h"

namespace Firebase {

namespace {

// Records Firebase calls and answers the two asynchronous ones from values that tests script. The
// logging and setter methods do nothing beyond Record, which writes a trace line and then adds the
// call to a shared list. CheckAndFixDependenciesAsync completes at once, while
// GetInstallationIdAsync can leave a task open, with its source parked in pendingIds until
// CompleteInstallationId. A non-recursive mutex guards the shared state, and Record takes it, so
// no method may call Record with the lock held.
struct SdkState {
    std::mutex lock;
    std::vector<SdkCall> calls;
    DependencyStatus status = DependencyStatus::Available;
    std::optional<std::string> installationId = std::string("firebase-installation-id");
    bool installationFails = false;
    std::vector<Core::TaskCompletionSource<std::string>> pendingIds;
    Sdks::JsonLinesTrace trace{"firebase_sdk_trace.jsonl"};
};

SdkState& State() {
    static SdkState state;
    return state;
}

nlohmann::json ToJson(const SdkCall& call) {
    nlohmann::json line{{"call", call.method}};
    if (!call.name.empty()) line["name"] = call.name;
    if (!call.value.empty()) line["value"] = call.value;
    // Tests the flag rather than the list, so LogEvent with an empty list writes an empty array
    // and LogEvent with a name alone writes no parameters key.
    if (call.hasParameters) {
        nlohmann::json parameters = nlohmann::json::array();
        for (const auto& parameter : call.parameters) {
            nlohmann::json value;
            // Assigning the held alternative keeps its JSON type: the text 3, the integer 3 and
            // the double 3.0 are written as "3", 3 and 3.0.
            std::visit([&](const auto& held) { value = held; }, parameter.value);
            parameters.push_back({{"name", parameter.name}, {"value", value}});
        }
        line["parameters"] = std::move(parameters);
    }
    return line;
}

void Record(SdkCall call) {
    SdkState& state = State();
    // ToJson has to read call before it is moved into the list.
    state.trace.Append(ToJson(call));
    std::lock_guard guard(state.lock);
    state.calls.push_back(std::move(call));
}

void Record(std::string method, std::string name = "", std::string value = "") {
    Record(SdkCall{std::move(method), std::move(name), std::move(value), {}, false});
}

}  // namespace

std::string DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavilableMissing:
            return "UnavilableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached for a value outside the enumerators, so a status cast from 9 gives the text 9.
    return std::to_string(static_cast<int>(status));
}

Core::Task<DependencyStatus> FirebaseSdk::CheckAndFixDependenciesAsync() {
    DependencyStatus status;
    {
        // The status is copied in a scope of its own, since Record below locks the same mutex. The
        // recorded name and the returned result thus come from one reading, even if a test changes
        // the status in between.
        std::lock_guard guard(State().lock);
        status = State().status;
    }
    Record("CheckAndFixDependenciesAsync", "", DependencyStatusName(status));
    return Core::Task<DependencyStatus>::FromResult(status);
}

void FirebaseSdk::TakeDefaultInstance() { Record("DefaultInstance"); }
void FirebaseSdk::SetLogLevelDebug() { Record("SetLogLevel", "", "Debug"); }

void FirebaseSdk::SetAnalyticsCollectionEnabled(bool enabled) {
    Record("SetAnalyticsCollectionEnabled", "", enabled ? "True" : "False");
}
void FirebaseSdk::LogEvent(const std::string& name) { Record("LogEvent", name); }
void FirebaseSdk::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    Record(SdkCall{"LogEvent", name, "", parameters, true});
}
void FirebaseSdk::SetUserProperty(const std::string& name, const std::string& value) {
    Record("SetUserProperty", name, value);
}
void FirebaseSdk::SetUserId(const std::string& id) { Record("SetUserId", "", id); }

void FirebaseSdk::SetCustomKey(const std::string& key, const std::string& value) { Record("SetCustomKey", key, value); }
void FirebaseSdk::SetCrashlyticsUserId(const std::string& id) { Record("SetCrashlyticsUserId", "", id); }
void FirebaseSdk::LogException(const std::string& message) { Record("LogException", "", message); }
void FirebaseSdk::Log(const std::string& message) { Record("Log", "", message); }

Core::Task<std::string> FirebaseSdk::GetInstallationIdAsync() {
    Record("GetInstallationIdAsync");
    SdkState& state = State();
    std::lock_guard guard(state.lock);
    // Failure is tested first, so it wins over a scripted id.
    if (state.installationFails) {
        return Core::Task<std::string>::FromException(
            std::make_exception_ptr(std::runtime_error("installation id unavailable")));
    }
    if (state.installationId) return Core::Task<std::string>::FromResult(*state.installationId);
    Core::TaskCompletionSource<std::string> pending;
    // The source is stored under the same lock that checked installationId, so
    // CompleteInstallationId can't slip in between and miss it.
    state.pendingIds.push_back(pending);
    return pending.Task();
}

void FirebaseSdk::ScriptDependencyStatus(DependencyStatus status) {
    std::lock_guard guard(State().lock);
    State().status = status;
}

// Affects later requests only; tasks already pending still wait for CompleteInstallationId.
void FirebaseSdk::ScriptInstallationId(std::optional<std::string> id, bool fails) {
    std::lock_guard guard(State().lock);
    State().installationId = std::move(id);
    State().installationFails = fails;
}

void FirebaseSdk::CompleteInstallationId(const std::string& id) {
    std::vector<Core::TaskCompletionSource<std::string>> pending;
    {
        std::lock_guard guard(State().lock);
        // Swapping empties the shared list, so each source is completed once. The results are set
        // after the lock is released, so code that runs on completion can call FirebaseSdk again.
        pending.swap(State().pendingIds);
    }
    // The id goes to the waiting tasks alone and isn't kept, so a later request stays pending
    // again while none is scripted.
    for (auto& source : pending) source.TrySetResult(id);
}

std::vector<SdkCall> FirebaseSdk::Calls() {
    std::lock_guard guard(State().lock);
    return State().calls;
}

std::vector<SdkCall> FirebaseSdk::Calls(const std::string& method) {
    std::vector<SdkCall> matching;
    for (auto& call : Calls()) {
        if (call.method == method) matching.push_back(std::move(call));
    }
    return matching;
}

std::string FirebaseSdk::TracePath() { return State().trace.Path(); }

void FirebaseSdk::ResetForTests() {
    SdkState& state = State();
    state.trace.ResetForTests();
    std::lock_guard guard(state.lock);
    state.calls.clear();
    state.status = DependencyStatus::Available;
    state.installationId = std::string("firebase-installation-id");
    state.installationFails = false;
    state.pendingIds.clear();
}

}  // namespace Firebase
