// An analytics back end for tests: reports the status it is given (at once, or later from any thread) and
// records every call with its arguments and thread.
#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "core/text/NumberFormat.h"
#include "core/types/TypeOf.h"
#include "telemetry/analytics/IAnalyticsService.h"

namespace AnalyticsTests {

using Modules::General::Abstraction::ConversionParametersPtr;
using Modules::General::Abstraction::EventParametersPtr;
using Modules::General::Abstraction::InstallData;
using Modules::General::ServicesInitialization::InitializationStatus;

// Holds a call twice: as a line of text for comparing whole sequences, and as the original
// parameters for checks of single values or nulls. The thread is filled in when the call is
// stored, so whoever builds one leaves it empty.
struct BackEndCall {
    std::string line;  // "event e1 {k=v}", "Initialize", ...
    std::string name;  // the event or property name of a send, else ""
    // Null for every call but a plain event, and also for an event that was sent with null.
    EventParametersPtr parameters;
    ConversionParametersPtr conversionParameters;
    std::thread::id thread;
};

// Calls of several back ends in the order they came.
class Journal {
public:
    void Add(std::string line) {
        std::lock_guard guard(lock);
        lines.push_back(std::move(line));
    }
    // Returns a copy made under the lock, so a test can walk through it while other threads still
    // add lines.
    std::vector<std::string> Lines() const {
        std::lock_guard guard(lock);
        return lines;
    }

private:
    mutable std::mutex lock;
    std::vector<std::string> lines;
};

class ScriptedAnalyticsService : public Modules::General::Abstraction::IAnalyticsService {
public:
    // The label is used only as the prefix of the journal lines, to tell the back ends apart
    // there.
    explicit ScriptedAnalyticsService(std::string label = "") : label(std::move(label)) {}

    // A plain event of this name throws instead of being recorded (set on the main thread only).
    std::string throwOn;
    // Every call is also written here as "<label>: <line>" when set.
    std::shared_ptr<Journal> journal;
    // none: Initialize reports nothing; the test reports with Report.
    std::optional<InitializationStatus> statusAtInitialize = InitializationStatus::Success;

    // Public so that a test can report a status itself: after Initialize, more than once or from
    // another thread.
    void Report(InitializationStatus status) { OnServiceInitialized.Raise(this, status); }

    bool IsAsyncWorkAvailable() const override { return false; }
    void SetDeviceId(const std::string& userId) override { Record("SetDeviceId " + userId); }
    void SetInstallData(const InstallData& data) override {
        // Must stay above the guard: Record takes the same lock, and std::mutex cannot be locked
        // twice by one thread.
        Record("SetInstallData");
        std::lock_guard guard(lock);
        installData = data;
    }
    bool IsAsyncInitializationEnabled() const override { return false; }
    void PreInitialize() override { Record("PreInitialize"); }
    void SetUserConsent(bool isConsentAvailable) override {
        Record(std::string("SetUserConsent ") + (isConsentAvailable ? "True" : "False"));
    }
    void Initialize() override {
        // Recorded before the status is reported, so that "Initialize" comes ahead of whatever the
        // listeners send in answer.
        Record("Initialize");
        if (statusAtInitialize) Report(*statusAtInitialize);
    }
    void SendEvent(const std::string& eventName, EventParametersPtr parameters) override {
        // Thrown before Add, so a refused event leaves no trace in the calls or in the journal. An
        // empty throwOn refuses nothing.
        if (!throwOn.empty() && eventName == throwOn) throw std::runtime_error("the SDK refused " + eventName);
        Add(BackEndCall{"event " + eventName + Describe(parameters), eventName, parameters, nullptr, {}});
    }
    void SendConversionEvent(const std::string& eventName, ConversionParametersPtr parameters) override {
        // throwOn is not looked at here: only plain events can be refused.
        Add(BackEndCall{"conversion " + eventName + Describe(parameters), eventName, nullptr, parameters, {}});
    }
    void SendImpressionEvent(const std::string& eventName, const std::string& impressionJsonData,
                             const std::string& adIdentifier, float revenue, const std::string& sessionId) override {
        // The impression's data, identifier, revenue and session are kept in the line alone; the
        // other fields have no room for them.
        Add(BackEndCall{"impression " + eventName + " " + impressionJsonData + " " + adIdentifier + " " +
                            Core::FormatFloat(revenue) + " " + sessionId,
                        eventName,
                        nullptr,
                        nullptr,
                        {}});
    }
    void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) override {
        // The property's name is stored as the call's name, so Sent and Count include user
        // properties beside the events.
        Add(BackEndCall{"property " + propertyName + "=" + propertyValue, propertyName, nullptr, nullptr, {}});
    }

    // A copy under the lock. The methods below build on it, so each of them works on one snapshot
    // even while other threads send.
    std::vector<BackEndCall> Calls() const {
        std::lock_guard guard(lock);
        return calls;
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& call : Calls()) lines.push_back(call.line);
        return lines;
    }
    // The names of everything sent, in order.
    std::vector<std::string> Sent() const {
        std::vector<std::string> names;
        for (const auto& call : Calls()) {
            // Calls such as Initialize or SetUserConsent have an empty name and are left out here;
            // Lines still shows them.
            if (!call.name.empty()) names.push_back(call.name);
        }
        return names;
    }
    // How many sends carried that name.
    long Count(const std::string& name) const {
        // Kept in a variable so that begin and end belong to the same vector; two calls of Sent
        // would give two.
        const std::vector<std::string> names = Sent();
        return std::count(names.begin(), names.end(), name);
    }
    // Gives a default-made InstallData if SetInstallData was never called.
    InstallData ReceivedInstallData() const {
        std::lock_guard guard(lock);
        return installData;
    }

    // Starts with a space because the text is appended straight to the event name. A null pointer
    // gives " null" and an empty set " {}", so the two can be told apart in a line.
    static std::string Describe(const EventParametersPtr& parameters) {
        if (!parameters) return " null";
        std::string text = " {";
        for (const auto& [key, value] : *parameters) {
            // The opening " {" is two characters long, so anything longer means a pair is already
            // there. Two pairs give " {a=1, b=null}".
            if (text.size() > 2) text += ", ";
            text += key + "=" + value.value_or("null");
        }
        return text + "}";
    }
    static std::string Describe(const ConversionParametersPtr& parameters) {
        if (!parameters) return " null";
        std::string text = " {";
        for (const auto& [key, value] : *parameters) {
            if (text.size() > 2) text += ", ";
            text += key + "=";
            // Strings are quoted and numbers are not, so "5" and 5 look different in a line.
            // std::get_if gives null for a type that is not held, so at most one of these three
            // lines adds text.
            if (const auto* held = std::get_if<std::string>(&value)) text += '"' + *held + '"';
            if (const auto* held = std::get_if<std::int64_t>(&value)) text += std::to_string(*held);
            if (const auto* held = std::get_if<double>(&value)) text += Core::FormatDouble(*held);
        }
        return text + "}";
    }

private:
    // The empty name keeps these calls out of Sent.
    void Record(std::string line) { Add(BackEndCall{std::move(line), "", nullptr, nullptr, {}}); }
    void Add(BackEndCall call) {
        // Runs on the caller's thread, which is how a test can tell where a send came from.
        call.thread = std::this_thread::get_id();
        // Written before the lock is taken: the journal has a lock of its own, and this way the
        // two are never held together. It must also come before the move below, which empties the
        // line.
        if (journal) journal->Add(label + ": " + call.line);
        std::lock_guard guard(lock);
        calls.push_back(std::move(call));
    }

    std::string label;
    // Mutable so that the const readers can lock it too.
    mutable std::mutex lock;
    std::vector<BackEndCall> calls;
    InstallData installData;
};

// Two back-end classes, as the game has Adjust first and Firebase second.
class ScriptedAdjust final : public ScriptedAnalyticsService {
public:
    // A separate class and not just another label, because each back end is registered under its
    // own type below.
    ScriptedAdjust() : ScriptedAnalyticsService("adjust") {}
};
class ScriptedFirebase final : public ScriptedAnalyticsService {
public:
    ScriptedFirebase() : ScriptedAnalyticsService("firebase") {}
};

// Declares the interface but no constructor: the tests make the back end themselves and pass the
// instance to the launch.
BREWDOCK_CLASS(ScriptedAdjust, "AnalyticsTests", "ScriptedAdjust") {
    type.Implements<Modules::General::Abstraction::IAnalyticsService>();
}
BREWDOCK_CLASS(ScriptedFirebase, "AnalyticsTests", "ScriptedFirebase") {
    type.Implements<Modules::General::Abstraction::IAnalyticsService>();
}

}  // namespace AnalyticsTests
