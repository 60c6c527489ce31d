// The Firebase analytics back end: sends events on worker tasks, sets the install identity and user id once the
// facade has started, and feeds paid impressions to the ad-revenue tracker.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "core/types/TypeOf.h"
#include "telemetry/analytics/IAnalyticsService.h"
#include "telemetry/firebase/AdRevenueTracker.h"
#include "telemetry/firebase/FirebaseEventParameters.h"
#include "telemetry/firebase/XUFirebaseSettings.h"

namespace Modules::Firebase {

class FirebaseAnalyticsServiceImplementor final : public General::Abstraction::IAnalyticsService {
public:
    static constexpr const char* InstallUidKey = "kc_uid";
    static constexpr const char* InstallDateKey = "kc_install_date";

    explicit FirebaseAnalyticsServiceImplementor(Engine::Ref<XUFirebaseSettings> firebaseSettings);

    bool IsAsyncWorkAvailable() const override { return isAsyncWorkAvailable; }
    void SetIsAsyncWorkAvailable(bool value) { isAsyncWorkAvailable = value; }
    // Before the facade has started these only keep the value; afterwards they also reach the SDK.
    void SetDeviceId(const std::string& userId) override;
    void SetInstallData(const General::Abstraction::InstallData& data) override;
    bool IsAsyncInitializationEnabled() const override { return false; }
    void PreInitialize() override {}
    void SetUserConsent(bool consent) override;
    // Always reports Success, once the facade has raised OnInitialize.
    void Initialize() override;
    void SendEvent(const std::string& eventName, General::Abstraction::EventParametersPtr parameters) override;
    void SendEvent(const std::string& eventName, FirebaseParametersPtr parameters);
    void SendConversionEvent(const std::string& eventName,
                             General::Abstraction::ConversionParametersPtr parameters) override;
    // Sends the impression, then adds its revenue to the tracker under the record's "country_code".
    void SendImpressionEvent(const std::string& eventName, const std::string& impressionJsonData,
                             const std::string& adIdentifier, float revenue, const std::string& sessionId) override;
    void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) override;
    void SetScreenName(const std::string&, const std::string&) {}

    // The reached event's name: group + "_revenue_" + the threshold with "." turned into "_".
    static std::string RevenueEventName(const std::string& countryGroup, float threshold);

private:
    void OnFirebaseInitialized();

    Engine::Ref<XUFirebaseSettings> settings;
    std::atomic<bool> isAsyncWorkAvailable{true};
    bool isInitialized = false;
    std::string savedDeviceId;
    General::Abstraction::InstallData savedInstallData;
    std::unique_ptr<AdRevenueTracker> adRevenueTracker;
    Core::SubscriptionToken initializeSubscription;
};

BREWDOCK_CLASS(FirebaseAnalyticsServiceImplementor, "Modules.Firebase", "FirebaseAnalyticsServiceImplementor") {
    type.Implements<General::Abstraction::IAnalyticsService>();
}

}  // namespace Modules::Firebase
