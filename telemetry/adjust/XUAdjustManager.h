// The static Adjust wrapper: starts the SDK once per process, forwards events and ad revenue, passes the
// measurement consent and writes the Adjust device id into Firebase.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/events/Event.h"
#include "sdks/adjust/AdjustSdk.h"
#include "telemetry/analytics/AnalyticsParameters.h"
#include "telemetry/analytics/InstallData.h"

namespace Modules::Adjust {

class XUAdjustSettings;

class XUAdjustManager {
public:
    XUAdjustManager() = delete;

    // Preference key of the last non-empty Adjust device id.
    static constexpr const char* AdjustIdKey = "adjustIdKey";

    // Raised with true once the SDK has started.
    static Core::Event<bool>& OnAdjustInit();

    static std::string GetVendorId() { return "2822"; }
    // Called by the consent service by class name, or by the back end when no privacy service is registered.
    static void SetUserConsent(bool value);
    // At most once per process; a later call raises nothing. Without consent first: engine error "You should
    // call SetUserConsent method before Initialize!" and quit.
    static void Initialize(const XUAdjustSettings& settings, const std::string& deviceId);
    // With the settings singleton and the device id once DeviceInfo delivers it.
    static void Initialize();

    // From any thread: the event's token from the settings, or the debug warning "[AdjustManager] missed
    // eventToken for event with name: <name>" and nothing is tracked.
    static void LogRichEvent(const std::string& eventName, const General::Abstraction::EventParametersPtr& parameters);
    static void LogEvent(const std::string& eventName, const std::string& value);
    static std::optional<std::string> GetEventTokenByEventName(const std::string& eventName);
    // "value" (float, double or integer) is the amount in USD; "ad_source", "ad_unit_name", "placement" and
    // "ad_format" texts fill the revenue's network, unit, placement and the "ad_format" callback parameter.
    static void TrackAdRevenue(const std::string& eventName,
                               const General::Abstraction::ConversionParametersPtr& parameters);
    // The SDK's adid, stored with immediate save when new; the stored one while the SDK has none.
    static std::string GetAdjustUID();
    static void SetAjIdToFirebase();
    static std::optional<com::adjust::sdk::AdjustAttribution> GetConversionData();
    static std::string GetCampaignName();
    static void SetInstallData(const std::string& uid, const std::string& date);
    static void SetCachedInstallData(const General::Abstraction::InstallData& data);

    static void ResetForTests();

private:
    static void OnApplicationEnteredBackground(bool enteredBackground);
};

}  // namespace Modules::Adjust
