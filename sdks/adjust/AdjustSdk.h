// Stand-in of the Adjust SDK: config, start, events, ad revenue, consent, pause and resume, adid and attribution;
// every call is recorded in memory and in the trace "adjust_sdk_trace.jsonl", with the app token masked.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace com::adjust::sdk {

// Declares the values a caller fills in and the static calls that take them. A caller builds an
// AdjustConfig, AdjustEvent or AdjustAdRevenue, adjusts it through its setters and passes it to
// Adjust, which stores a copy inside an AdjustCall. Changes made to the object after that call
// therefore don't reach the record. Tests set the answers of getAdid and getAttribution with the
// two Script methods, and read the record back through Calls.
enum class AdjustEnvironment { Sandbox, Production };
// The trace writes these as numbers, from Verbose as 0 to Suppress as 6, so a level inserted in
// the middle would shift the ones after it.
enum class AdjustLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };
enum class AdjustUrlStrategy { Default, India, China };

using CallbackParameters = std::vector<std::pair<std::string, std::string>>;

struct AdjustConfig {
    AdjustConfig(std::string appToken, AdjustEnvironment environment, bool allowSuppressLogLevel)
        : appToken(std::move(appToken)), environment(environment), allowSuppressLogLevel(allowSuppressLogLevel) {}
    void setLogLevel(AdjustLogLevel level) { logLevel = level; }
    void setUrlStrategy(AdjustUrlStrategy strategy) { urlStrategy = strategy; }
    void setSendInBackground(bool value) { sendInBackground = value; }

    std::string appToken;
    AdjustEnvironment environment;
    bool allowSuppressLogLevel;
    AdjustLogLevel logLevel = AdjustLogLevel::Info;
    AdjustUrlStrategy urlStrategy = AdjustUrlStrategy::Default;
    bool sendInBackground = false;
};

struct AdjustEvent {
    explicit AdjustEvent(std::string eventToken) : eventToken(std::move(eventToken)) {}
    // Pairs are appended without a lookup, so adding the same key twice keeps both entries in
    // order.
    void addCallbackParameter(const std::string& key, const std::string& value) {
        callbackParameters.emplace_back(key, value);
    }

    std::string eventToken;
    CallbackParameters callbackParameters;
};

struct AdjustAdRevenue {
    explicit AdjustAdRevenue(std::string source) : source(std::move(source)) {}
    // Amount and currency change together, so a second call can't leave the new amount with the
    // old currency.
    void setRevenue(double amount, const std::string& currencyCode) {
        revenue = amount;
        currency = currencyCode;
    }
    void setAdRevenueNetwork(const std::string& value) { network = value; }
    void setAdRevenueUnit(const std::string& value) { unit = value; }
    void setAdRevenuePlacement(const std::string& value) { placement = value; }
    void addCallbackParameter(const std::string& key, const std::string& value) {
        callbackParameters.emplace_back(key, value);
    }

    std::string source;
    double revenue = 0.0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
    CallbackParameters callbackParameters;
};

struct AdjustAttribution {
    std::string trackerName;
    std::string network;
    std::string campaign;
};

// One recorded call: "start", "trackEvent", "trackAdRevenue", "trackMeasurementConsent", "onPause", ...
struct AdjustCall {
    std::string method;
    // Optional because these types have no default constructor. start fills config, trackEvent
    // fills event and trackAdRevenue fills adRevenue; the other calls leave all three absent.
    std::optional<AdjustConfig> config;
    std::optional<AdjustEvent> event;
    std::optional<AdjustAdRevenue> adRevenue;
    // Used by addSessionCallbackParameter; trackMeasurementConsent fills value alone, with True or
    // False.
    std::string key;
    std::string value;
};

// All members are static and thread-safe.
class Adjust {
public:
    Adjust() = delete;

    static void start(const AdjustConfig& config);
    static void addSessionCallbackParameter(const std::string& key, const std::string& value);
    static void trackEvent(const AdjustEvent& event);
    static void trackAdRevenue(const AdjustAdRevenue& adRevenue);
    static void trackMeasurementConsent(bool enabled);
    static void onPause();
    static void onResume();
    // Absent while the SDK has none (scripted).
    static std::optional<std::string> getAdid();
    static std::optional<AdjustAttribution> getAttribution();

    static void ScriptAdid(std::optional<std::string> adid);
    static void ScriptAttribution(std::optional<AdjustAttribution> attribution);
    static std::vector<AdjustCall> Calls();
    static std::vector<AdjustCall> Calls(const std::string& method);
    static std::string TracePath();
    static void ResetForTests();
};

}  // namespace com::adjust::sdk
