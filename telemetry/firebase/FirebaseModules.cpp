// The working Firebase modules over the SDK.
#include "telemetry/firebase/FirebaseModules.h"

#include <memory>

#include "engine/loop/CrashReportHandler.h"
#include "engine/loop/Debug.h"
#include "framework/helpers/BuildInfo.h"
#include "framework/helpers/CustomDebug.h"
#include "framework/scheduling/Scheduler.h"
#include "sdks/firebase/FirebaseSdk.h"
#include "telemetry/firebase/XUFirebaseSettings.h"

namespace Modules::Firebase {

using General::CustomDebug;

namespace {

::Firebase::Parameter ToSdkParameter(const std::string& key, const FirebaseValue& value) {
    // Each kind of value has its own exact overload, so int and bool are not converted into one
    // another: true is sent as the text "True", not as the number 1. Numbers are widened without
    // loss, an int 7 to a 64-bit 7 and a float to a double.
    struct Visitor {
        // A reference is enough, because the visitor lives only for the std::visit call below and
        // the caller's key outlives that.
        const std::string& key;
        ::Firebase::Parameter operator()(std::monostate) const { return {key, std::string("null")}; }
        ::Firebase::Parameter operator()(const std::string& text) const { return {key, text}; }
        ::Firebase::Parameter operator()(int number) const { return {key, static_cast<std::int64_t>(number)}; }
        ::Firebase::Parameter operator()(std::int64_t number) const { return {key, number}; }
        ::Firebase::Parameter operator()(float number) const { return {key, static_cast<double>(number)}; }
        ::Firebase::Parameter operator()(double number) const { return {key, number}; }
        ::Firebase::Parameter operator()(bool flag) const { return {key, std::string(flag ? "True" : "False")}; }
    };
    return std::visit(Visitor{key}, value);
}

// Both analytics modules come through here, so they turn the same SDK switch. The second log line
// is written only after the SDK call has returned.
void LogConsent(bool isConsentAvailable) {
    CustomDebug::Log(std::string("[Firebase] Requested set user consent to ") +
                     (isConsentAvailable ? "True" : "False"));
    ::Firebase::FirebaseSdk::SetAnalyticsCollectionEnabled(isConsentAvailable);
    CustomDebug::Log(std::string("[Firebase] Set user consent to ") + (isConsentAvailable ? "True" : "False"));
}

// Polls without blocking: while the request is pending, the function schedules itself with the
// same request and callback, and the first look that finds it finished answers. The callback must
// hold a target, since it is called unchecked. It runs during the first call if the request is
// already finished by then.
void LookAtInstallationId(Core::Task<std::string> request, std::function<void(const std::string&)> callback) {
    if (!request.IsCompleted()) {
        // The setting is in milliseconds and the scheduler gets a thousandth of it, so the default
        // 250 becomes 0.25. Dividing by a float keeps the fraction; an integer division would give
        // 0.
        const float delay = static_cast<float>(XUFirebaseSettings::Instance()->firebaseIdFetchRetryDelay) / 1000.0f;
        // Only the address is used. A free function has no object to name as the owner, and a
        // static gives one address that stays valid for the whole run and is shared by every
        // pending fetch.
        static const int owner = 0;
        // The lambda holds copies of the request and the callback, because this call returns
        // before the lambda runs and references to its parameters would dangle.
        General::Scheduler::Instance()->CallMethodWithDelay(
            &owner, [request, callback] { LookAtInstallationId(request, callback); }, delay, true);
        return;
    }
    // Result() is read only after this check, as a request can be completed without having a
    // value.
    if (request.IsCompletedSuccessfully()) {
        const std::string id = request.Result();
        CustomDebug::Log("Firebase Id fetched: " + id);
        callback(id);
        return;
    }
    // Any end other than success arrives here. No further look is scheduled, so another attempt
    // needs a new FetchInstanceId call.
    CustomDebug::LogError("Failed Firebase Id fetch");
    callback("");
}

}  // namespace

// Nothing is left to start here: the SDK check belongs to FirebaseInitializationImplementation,
// whose priority of 100 puts it ahead of this module's 0. The settings are not read, so null is
// fine.
Core::Task<void> FirebaseAnalyticsImplementation::Initialize(const XUFirebaseSettings*) {
    return Core::Task<void>::CompletedTask();
}

// The collection switch follows the user's choice as given.
void FirebaseAnalyticsImplementation::SetUserConsent(bool isConsentAvailable) { LogConsent(isConsentAvailable); }

void FirebaseAnalyticsImplementation::LogEvent(const std::string& eventName, const FirebaseParametersPtr& parameters) {
    // The null test has to come first, since Empty() is called through the pointer. Null and empty
    // both send the bare event name.
    if (!parameters || parameters->Empty()) {
        ::Firebase::FirebaseSdk::LogEvent(eventName);
        return;
    }
    std::vector<::Firebase::Parameter> sdkParameters;
    sdkParameters.reserve(parameters->Count());
    // Parameters keep the container's iteration order. For example, level = 3 and won = true go
    // out as the 64-bit number 3 and the text "True".
    for (const auto& [key, value] : *parameters) sdkParameters.push_back(ToSdkParameter(key, value));
    ::Firebase::FirebaseSdk::LogEvent(eventName, sdkParameters);
}

void FirebaseAnalyticsImplementation::SetUserProperty(const std::string& propertyName,
                                                      const std::string& propertyValue) {
    ::Firebase::FirebaseSdk::SetUserProperty(propertyName, propertyValue);
}

void FirebaseAnalyticsImplementation::SetUserId(const std::string& userId) {
    ::Firebase::FirebaseSdk::SetUserId(userId);
}

Core::Task<void> FirebaseAnalyticsAttribution::Initialize(const XUFirebaseSettings*) {
    return Core::Task<void>::CompletedTask();
}

void FirebaseAnalyticsAttribution::SetUserConsent(bool isConsentAvailable) { LogConsent(isConsentAvailable); }

void FirebaseAnalyticsAttribution::SetUserId(const std::string& userId) { ::Firebase::FirebaseSdk::SetUserId(userId); }

Core::Task<void> FirebaseCrashlyticsImplementation::Initialize(const XUFirebaseSettings*) {
    return Core::Task<void>::CompletedTask();
}

void FirebaseCrashlyticsImplementation::SetUserMetadata(const std::string& dataKey, const std::string& dataValue) {
    ::Firebase::FirebaseSdk::SetCustomKey(dataKey, dataValue);
    Engine::CrashReportHandler::SetUserMetadata(dataKey, dataValue);
}

// Uses a different SDK call from the analytics modules' SetUserId, so an id given only to those is
// not passed on to crash reporting here.
void FirebaseCrashlyticsImplementation::SetUserId(const std::string& userId) {
    ::Firebase::FirebaseSdk::SetCrashlyticsUserId(userId);
}

// Only the what() text is handed over; the exception's type is not.
void FirebaseCrashlyticsImplementation::LogException(const std::exception& exception) {
    ::Firebase::FirebaseSdk::LogException(exception.what());
}

void FirebaseCrashlyticsImplementation::Log(const std::string& msg) { ::Firebase::FirebaseSdk::Log(msg); }

// The returned task is that of the continuation, so waiting for it covers both the dependency
// check and the steps below.
Core::Task<void> FirebaseInitializationImplementation::Initialize(const XUFirebaseSettings*) {
    return ::Firebase::FirebaseSdk::ContinueWithOnMainThread(
        ::Firebase::FirebaseSdk::CheckAndFixDependenciesAsync(), [](Core::Task<::Firebase::DependencyStatus> check) {
            // A check that did not succeed has no status to read, so it counts as UnavailableOther
            // and takes the same error branch as a bad status.
            const auto status =
                check.IsCompletedSuccessfully() ? check.Result() : ::Firebase::DependencyStatus::UnavailableOther;
            if (status != ::Firebase::DependencyStatus::Available) {
                Engine::Debug::LogError("Could not resolve all Firebase dependencies: " +
                                        ::Firebase::DependencyStatusName(status));
                return;
            }
            ::Firebase::FirebaseSdk::TakeDefaultInstance();
            // The condition is settled at compile time, so other builds make no such call, yet the
            // line must still compile in all of them.
            if constexpr (General::BuildInfo::IsDebugBuild) ::Firebase::FirebaseSdk::SetLogLevelDebug();
        });
}

Core::Task<void> FirebaseInstallationsImplementation::Initialize(const XUFirebaseSettings*) {
    return Core::Task<void>::CompletedTask();
}

void FirebaseInstallationsImplementation::FetchInstanceId(std::function<void(const std::string&)> callback) {
    LookAtInstallationId(::Firebase::FirebaseSdk::GetInstallationIdAsync(), std::move(callback));
}

}  // namespace Modules::Firebase
