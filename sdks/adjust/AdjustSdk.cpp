// The recorded Adjust SDK calls and their trace lines.
#include "sdks/adjust/AdjustSdk.h"

#include <mutex>
#include <nlohmann/json.hpp>

#include "sdks/firebase/JsonLinesTrace.h"

namespace com::adjust::sdk {

namespace {

// Records calls to the Adjust API in memory and in a trace file, and hands back answers set by
// tests. Each tracking method packs its arguments into an AdjustCall and gives it to Record, which
// writes one JSON trace line and then appends the call to the list behind Calls. The state is one
// shared object whose mutex guards the list, the adid and the attribution; the trace locks for
// itself. That mutex isn't recursive, so no method may call Record or Calls while holding it.
struct SdkState {
    std::mutex lock;
    std::vector<AdjustCall> calls;
    std::optional<std::string> adid;
    std::optional<AdjustAttribution> attribution;
    Sdks::JsonLinesTrace trace{"adjust_sdk_trace.jsonl"};
};

SdkState& State() {
    static SdkState state;
    return state;
}

// Keeps the last two characters, so a maintainer can tell tokens apart without reading them.
std::string Masked(const std::string& token) {
    // The early return also keeps size() - 2 from wrapping around on tokens shorter than two
    // characters. A six-character token abcdef becomes ****ef, and ab becomes **.
    if (token.size() <= 2) return std::string(token.size(), '*');
    return std::string(token.size() - 2, '*') + token.substr(token.size() - 2);
}

nlohmann::json Parameters(const CallbackParameters& parameters) {
    // An array of key and value pairs, because an object would merge repeated keys and lose the
    // order in which they were added.
    nlohmann::json object = nlohmann::json::array();
    for (const auto& [key, value] : parameters) object.push_back({{"key", key}, {"value", value}});
    return object;
}

nlohmann::json ToJson(const AdjustCall& call) {
    nlohmann::json line{{"call", call.method}};
    if (call.config) {
        line["appToken"] = Masked(call.config->appToken);
        line["environment"] = call.config->environment == AdjustEnvironment::Production ? "production" : "sandbox";
        line["allowSuppressLogLevel"] = call.config->allowSuppressLogLevel;
        // Written as the enumerator's number, so Info appears as 2.
        line["logLevel"] = static_cast<int>(call.config->logLevel);
        // Only India has a name of its own here; China and Default both come out as other.
        line["urlStrategy"] = call.config->urlStrategy == AdjustUrlStrategy::India ? "india" : "other";
        line["sendInBackground"] = call.config->sendInBackground;
    }
    if (call.event) {
        line["eventToken"] = call.event->eventToken;
        line["callbackParameters"] = Parameters(call.event->callbackParameters);
    }
    if (call.adRevenue) {
        line["source"] = call.adRevenue->source;
        line["revenue"] = call.adRevenue->revenue;
        line["currency"] = call.adRevenue->currency;
        line["network"] = call.adRevenue->network;
        line["unit"] = call.adRevenue->unit;
        line["placement"] = call.adRevenue->placement;
        line["callbackParameters"] = Parameters(call.adRevenue->callbackParameters);
    }
    // Empty text is left out of the trace line, though the call kept in memory still holds it.
    if (!call.key.empty()) line["key"] = call.key;
    if (!call.value.empty()) line["value"] = call.value;
    return line;
}

void Record(AdjustCall call) {
    SdkState& state = State();
    // The line is built before the move below empties call, and the file is written before
    // state.lock is taken, so readers of the list don't wait for the disk.
    state.trace.Append(ToJson(call));
    std::lock_guard guard(state.lock);
    state.calls.push_back(std::move(call));
}

AdjustCall Named(std::string method, std::string key = "", std::string value = "") {
    AdjustCall call;
    call.method = std::move(method);
    call.key = std::move(key);
    call.value = std::move(value);
    return call;
}

}  // namespace

void Adjust::start(const AdjustConfig& config) {
    AdjustCall call = Named("start");
    call.config = config;
    Record(std::move(call));
}

void Adjust::addSessionCallbackParameter(const std::string& key, const std::string& value) {
    Record(Named("addSessionCallbackParameter", key, value));
}

void Adjust::trackEvent(const AdjustEvent& event) {
    AdjustCall call = Named("trackEvent");
    call.event = event;
    Record(std::move(call));
}

void Adjust::trackAdRevenue(const AdjustAdRevenue& adRevenue) {
    AdjustCall call = Named("trackAdRevenue");
    call.adRevenue = adRevenue;
    Record(std::move(call));
}

void Adjust::trackMeasurementConsent(bool enabled) {
    Record(Named("trackMeasurementConsent", "", enabled ? "True" : "False"));
}

void Adjust::onPause() { Record(Named("onPause")); }
void Adjust::onResume() { Record(Named("onResume")); }

std::optional<std::string> Adjust::getAdid() {
    std::lock_guard guard(State().lock);
    return State().adid;
}

std::optional<AdjustAttribution> Adjust::getAttribution() {
    std::lock_guard guard(State().lock);
    return State().attribution;
}

void Adjust::ScriptAdid(std::optional<std::string> adid) {
    std::lock_guard guard(State().lock);
    State().adid = std::move(adid);
}

void Adjust::ScriptAttribution(std::optional<AdjustAttribution> attribution) {
    std::lock_guard guard(State().lock);
    State().attribution = std::move(attribution);
}

std::vector<AdjustCall> Adjust::Calls() {
    std::lock_guard guard(State().lock);
    return State().calls;
}

std::vector<AdjustCall> Adjust::Calls(const std::string& method) {
    std::vector<AdjustCall> matching;
    for (auto& call : Calls()) {
        // Calls() returned a copy, so moving entries out of it leaves the record intact.
        if (call.method == method) matching.push_back(std::move(call));
    }
    return matching;
}

std::string Adjust::TracePath() { return State().trace.Path(); }

void Adjust::ResetForTests() {
    SdkState& state = State();
    // Clears only the trace's failure mark; lines already in the file stay there.
    state.trace.ResetForTests();
    std::lock_guard guard(state.lock);
    state.calls.clear();
    state.adid.reset();
    state.attribution.reset();
}

}  // namespace com::adjust::sdk
