// The contracts of the eight Firebase modules the facade starts and forwards to.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "core/events/Event.h"
#include "core/tasks/Task.h"
#include "telemetry/firebase/FirebaseEventParameters.h"

namespace Modules::Firebase {

// A forward declaration is enough while only pointers are passed; an implementation that reads the
// settings includes their header.
class XUFirebaseSettings;

class IFirebaseModule {
public:
    // Lets a module be destroyed through a pointer to any of these interfaces.
    virtual ~IFirebaseModule() = default;
    // Modules of a higher priority start first, as one group.
    virtual int InitializationPriority() const = 0;
    // settings may be null.
    virtual Core::Task<void> Initialize(const XUFirebaseSettings* settings) = 0;
};

// An implementation may leave calls empty, as FirebaseAnalyticsAttribution does with events and
// properties, so a caller can't take a call as proof that something was sent.
class IFirebaseAnalytics : public IFirebaseModule {
public:
    virtual void SetUserConsent(bool isConsentAvailable) = 0;
    // The parameters may be null or empty, which the full implementation treats alike.
    virtual void LogEvent(const std::string& eventName, const FirebaseParametersPtr& parameters) = 0;
    virtual void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) = 0;
    virtual void SetScreenName(const std::string& screenName, const std::string& screenClass) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
};

class IFirebaseCrashlytics : public IFirebaseModule {
public:
    virtual void SetUserMetadata(const std::string& dataKey, const std::string& dataValue) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    // The exception is only borrowed for the call, so an implementation copies what it needs
    // before returning.
    virtual void LogException(const std::exception& exception) = 0;
    virtual void Log(const std::string& msg) = 0;
};

class IFirebaseInstallations : public IFirebaseModule {
public:
    // The callback may run before this returns or much later, so whatever it captures must live
    // that long.
    virtual void FetchInstanceId(std::function<void(const std::string&)> callback) = 0;
};

// The getters return plain values, so the return type has no room to report a missing key.
class IFirebaseRemoteConfig : public IFirebaseModule {
public:
    Core::Event<bool> OnRemoteConfigFetch;
    virtual bool IsDataFetched() const = 0;
    virtual float GetRemoteSettingsFloat(const std::string& key) const = 0;
    virtual int GetRemoteSettingsInt(const std::string& key) const = 0;
    virtual bool GetRemoteSettingsBool(const std::string& key) const = 0;
    virtual std::string GetRemoteSettingsString(const std::string& key) const = 0;
};

class IFirebaseAuthentication : public IFirebaseModule {
public:
    virtual bool IsLoggedIn() const = 0;
    // The outcome comes only through the callback, as nothing is returned.
    virtual void SignIn(const std::string& token, std::function<void(bool)> callback) = 0;
};

class IFirebaseDatabase : public IFirebaseModule {
public:
    virtual void SetUserData(const std::string& data, std::function<void(bool)> callback) = 0;
    virtual void GetUserData(std::function<void(const std::string&)> callback) = 0;
};

class IFirebaseMessaging : public IFirebaseModule {
public:
    // The text arrives by reference; a handler that keeps it should take a copy.
    Core::Event<const std::string&> OnReceiveMessage;
    virtual bool IsInitialized() const = 0;
    virtual bool IsSubscribed() const = 0;
};

// Adds no members, but gives the start-up module a type of its own.
class IFirebaseInitialization : public IFirebaseModule {};

}  // namespace Modules::Firebase
