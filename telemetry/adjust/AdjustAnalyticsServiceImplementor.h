// The Adjust analytics back end: events on worker tasks, ad revenue on the calling thread, over XUAdjustManager.
#pragma once

#include <string>

#include "core/types/TypeOf.h"
#include "telemetry/adjust/XUAdjustSettings.h"
#include "telemetry/analytics/IAnalyticsService.h"

namespace Modules::Adjust {

// Serves as an analytics back end that keeps its start-up data until Initialize and passes
// everything else to the static XUAdjustManager. Consent, device id and install data must be set
// before Initialize: the manager quits the application when no consent choice has been made.
// Events then leave through a worker task, while ad revenue is tracked on the caller's thread.
class AdjustAnalyticsServiceImplementor final : public General::Abstraction::IAnalyticsService {
public:
    explicit AdjustAnalyticsServiceImplementor(Engine::Ref<XUAdjustSettings> settings);

    bool IsAsyncWorkAvailable() const override { return true; }
    // Only stored; a value set after Initialize does not reach the manager.
    void SetDeviceId(const std::string& userId) override { deviceId = userId; }
    void SetInstallData(const General::Abstraction::InstallData& data) override { installData = data; }
    bool IsAsyncInitializationEnabled() const override { return false; }
    void PreInitialize() override {}
    void SetUserConsent(bool consent) override;
    // Reports Success when the SDK starts; a second back end in the same process never reports.
    void Initialize() override;
    void SendEvent(const std::string& eventName, General::Abstraction::EventParametersPtr parameters) override;
    void SendConversionEvent(const std::string& eventName,
                             General::Abstraction::ConversionParametersPtr parameters) override;
    // Deliberately does nothing: ad revenue reaches the SDK through SendConversionEvent.
    void SendImpressionEvent(const std::string&, const std::string&, const std::string&, float,
                             const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    std::string GetAdjustUID() const;

private:
    void OnAdjustInitialized(bool ok);

    std::string deviceId;
    General::Abstraction::InstallData installData;
    Engine::Ref<XUAdjustSettings> adjustSettings;
    // Kept so that OnAdjustInitialized can remove its own handler from the process-wide event.
    Core::SubscriptionToken initSubscription;
};

BREWDOCK_CLASS(AdjustAnalyticsServiceImplementor, "Modules.Adjust", "AdjustAnalyticsServiceImplementor") {
    type.Implements<General::Abstraction::IAnalyticsService>();
}

}  // namespace Modules::Adjust
