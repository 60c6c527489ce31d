// Placeholder Firebase modules: they start at once and answer "nothing", "false" or empty text.
#pragma once

#include <stdexcept>

#include "telemetry/firebase/IFirebaseModules.h"

namespace Modules::Firebase {

// Lets the facade's module table hold an entry for a Firebase interface without any SDK behind it.
// Initialize returns a task that has already finished, so these modules do not delay the group
// they start in. Queries return fixed empty results, and callbacks run inside the call itself,
// before it returns. Two classes do more: remote config raises its fetch event while starting, and
// the crash reporter throws what it is given.
inline Core::Task<void> CompletedModuleStart() { return Core::Task<void>::CompletedTask(); }

// A sign-in is answered with false straight away, so the caller is not left waiting. The callback
// must hold a target, because calling an empty std::function throws std::bad_function_call.
class FirebaseAuthenticationDummy : public IFirebaseAuthentication {
public:
    // FirebaseManager starts higher priorities first and equal ones together, so modules at 0
    // share one group.
    int InitializationPriority() const override { return 0; }
    Core::Task<void> Initialize(const XUFirebaseSettings*) override { return CompletedModuleStart(); }
    bool IsLoggedIn() const override { return false; }
    void SignIn(const std::string&, std::function<void(bool)> callback) override { callback(false); }
};

// Saving reports failure and reading yields empty text, both before the call returns.
class FirebaseDatabaseDummy : public IFirebaseDatabase {
public:
    int InitializationPriority() const override { return 0; }
    Core::Task<void> Initialize(const XUFirebaseSettings*) override { return CompletedModuleStart(); }
    void SetUserData(const std::string&, std::function<void(bool)> callback) override { callback(false); }
    void GetUserData(std::function<void(const std::string&)> callback) override { callback(""); }
};

// Reports a fetch that never happens, so listeners stop waiting.
class FirebaseRemoteConfigDummy : public IFirebaseRemoteConfig {
public:
    int InitializationPriority() const override { return 0; }
    Core::Task<void> Initialize(const XUFirebaseSettings*) override {
        // Raised before the task is returned, so listeners hear it while FirebaseManager is still
        // starting modules.
        OnRemoteConfigFetch.Raise(false);
        return CompletedModuleStart();
    }
    bool IsDataFetched() const override { return false; }
    // The getters ignore the key; IsDataFetched is what tells these fixed results apart from real
    // settings.
    float GetRemoteSettingsFloat(const std::string&) const override { return 0.0f; }
    int GetRemoteSettingsInt(const std::string&) const override { return 0; }
    bool GetRemoteSettingsBool(const std::string&) const override { return false; }
    std::string GetRemoteSettingsString(const std::string&) const override { return ""; }
};

// Listeners can still subscribe to OnReceiveMessage, which comes from the interface, but this
// class does not raise it.
class FirebaseMessagingDummy : public IFirebaseMessaging {
public:
    int InitializationPriority() const override { return 0; }
    Core::Task<void> Initialize(const XUFirebaseSettings*) override { return CompletedModuleStart(); }
    bool IsInitialized() const override { return false; }
    bool IsSubscribed() const override { return false; }
};

// Calls are dropped, not queued, so nothing logged here can be sent later.
class FirebaseAnalyticsDummy : public IFirebaseAnalytics {
public:
    int InitializationPriority() const override { return 0; }
    Core::Task<void> Initialize(const XUFirebaseSettings*) override { return CompletedModuleStart(); }
    void SetUserConsent(bool) override {}
    void LogEvent(const std::string&, const FirebaseParametersPtr&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetScreenName(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
};

// Without a crash reporter an exception handed over is raised again, so it is not swallowed.
class FirebaseCrashlyticsDummy : public IFirebaseCrashlytics {
public:
    int InitializationPriority() const override { return 0; }
    Core::Task<void> Initialize(const XUFirebaseSettings*) override { return CompletedModuleStart(); }
    void SetUserMetadata(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    // Only the text survives: the new exception is a std::runtime_error, so a handler for the
    // original type does not match. It leaves through FirebaseManager::LogException to whoever
    // reported the error.
    void LogException(const std::exception& exception) override { throw std::runtime_error(exception.what()); }
    void Log(const std::string&) override {}
};

class FirebaseInstallationsDummy : public IFirebaseInstallations {
public:
    int InitializationPriority() const override { return 0; }
    Core::Task<void> Initialize(const XUFirebaseSettings*) override { return CompletedModuleStart(); }
    void FetchInstanceId(std::function<void(const std::string&)> callback) override { callback(""); }
};

// Adds nothing beyond the two members that the facade's start uses.
class FirebaseInitializationDummy : public IFirebaseInitialization {
public:
    int InitializationPriority() const override { return 0; }
    Core::Task<void> Initialize(const XUFirebaseSettings*) override { return CompletedModuleStart(); }
};

}  // namespace Modules::Firebase
