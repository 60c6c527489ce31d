// The Firebase modules that do real work: analytics (full, or attribution-only), crash reporting, the SDK
// start-up check and the installation id.
#pragma once

#include "telemetry/firebase/IFirebaseModules.h"

namespace Modules::Firebase {

// Turns one event's values into the SDK's three parameter kinds; null becomes the text "null".
class FirebaseAnalyticsImplementation : public IFirebaseAnalytics {
public:
    int InitializationPriority() const override { return 0; }
    Core::Task<void> Initialize(const XUFirebaseSettings* settings) override;
    void SetUserConsent(bool isConsentAvailable) override;
    void LogEvent(const std::string& eventName, const FirebaseParametersPtr& parameters) override;
    void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) override;
    void SetScreenName(const std::string&, const std::string&) override {}
    void SetUserId(const std::string& userId) override;
};

// Analytics reduced to consent and the user id, used when no settings are given.
class FirebaseAnalyticsAttribution : public IFirebaseAnalytics {
public:
    int InitializationPriority() const override { return 0; }
    Core::Task<void> Initialize(const XUFirebaseSettings* settings) override;
    void SetUserConsent(bool isConsentAvailable) override;
    void LogEvent(const std::string&, const FirebaseParametersPtr&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetScreenName(const std::string&, const std::string&) override {}
    void SetUserId(const std::string& userId) override;
};

class FirebaseCrashlyticsImplementation : public IFirebaseCrashlytics {
public:
    int InitializationPriority() const override { return 0; }
    Core::Task<void> Initialize(const XUFirebaseSettings* settings) override;
    // The engine's crash-report handler gets the same key and value as the SDK.
    void SetUserMetadata(const std::string& dataKey, const std::string& dataValue) override;
    void SetUserId(const std::string& userId) override;
    void LogException(const std::exception& exception) override;
    void Log(const std::string& msg) override;
};

// Starts first, alone: the SDK's dependency check, whose failure is logged without stopping the start.
class FirebaseInitializationImplementation : public IFirebaseInitialization {
public:
    int InitializationPriority() const override { return 100; }
    Core::Task<void> Initialize(const XUFirebaseSettings* settings) override;
};

// Looks at a pending id request again every firebaseIdFetchRetryDelay ms (read from the settings asset each
// time) on the main thread; a failed request answers "".
class FirebaseInstallationsImplementation : public IFirebaseInstallations {
public:
    int InitializationPriority() const override { return 0; }
    Core::Task<void> Initialize(const XUFirebaseSettings* settings) override;
    void FetchInstanceId(std::function<void(const std::string&)> callback) override;
};

}  // namespace Modules::Firebase
