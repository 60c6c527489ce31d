// The static Firebase facade: the module table, its start in priority groups, consent and the forwarders.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "core/events/Event.h"
#include "telemetry/firebase/FirebaseEventParameters.h"
#include "telemetry/firebase/IFirebaseModules.h"

namespace Modules::Firebase {

class XUFirebaseSettings;

class FirebaseManager {
public:
    FirebaseManager() = delete;

    // After the last module group has started, on the main thread.
    static Core::Event<>& OnInitialize();
    // Never raised here; kept for listeners of remote configuration.
    static Core::Event<bool>& OnRemoteConfigFetched();

    static std::string GetVendorId() { return "229"; }
    // Called by the consent service by class name, or by the back end when no privacy service is registered.
    static void SetUserConsent(bool value);
    // Without consent first: engine error "You should call SetUserConsent method before Initialize!" and quit.
    // Null settings reduce analytics to consent and user id.
    static void Initialize(const XUFirebaseSettings* settings);

    // The registered module of the interface, or null.
    template <class T>
    static std::shared_ptr<T> GetModule() {
        for (const auto& module : Modules()) {
            if (auto typed = std::dynamic_pointer_cast<T>(module)) return typed;
        }
        return nullptr;
    }

    static void LogEvent(const std::string& name, const FirebaseParametersPtr& parameters);
    static void SetUserProperty(const std::string& name, const std::string& value);
    static void SetUserId(const std::string& id);
    static void SetCrashlyticsUserMetadata(const std::string& key, const std::string& value);
    static void SetCrashlyticsUserId(const std::string& id);
    static void LogException(const std::exception& e);
    static void Log(const std::string& msg);
    static float GetRemoteSettingsFloat(const std::string& key);
    static int GetRemoteSettingsInt(const std::string& key);
    static bool GetRemoteSettingsBool(const std::string& key);
    static std::string GetRemoteSettingsString(const std::string& key);
    static bool IsRemoteConfigFetched();
    static bool IsLoggedIn();
    static void SignIn(const std::string& token, std::function<void(bool)> callback);
    static void SetUserData(const std::string& data, std::function<void(bool)> callback);
    static void GetUserData(std::function<void(const std::string&)> callback);
    static void FetchInstanceId(std::function<void(const std::string&)> callback);
    static Core::SubscriptionToken SubscribeToMessages(Core::Delegate<void(const std::string&)> callback);
    static void UnsubscribeFromMessages(const Core::Delegate<void(const std::string&)>& callback);

    static void ResetForTests();

private:
    static std::vector<std::shared_ptr<IFirebaseModule>>& Modules();
};

}  // namespace Modules::Firebase
