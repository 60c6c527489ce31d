// The Firebase back end over the facade.
#include "telemetry/firebase/FirebaseAnalyticsServiceImplementor.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/errors/Exception.h"
#include "core/tasks/WorkerPool.h"
#include "core/text/NumberFormat.h"
#include "framework/helpers/CustomDebug.h"
#include "framework/ioc/Services.h"
#include "platform/device/DeviceInfo.h"
#include "telemetry/abtest/IAbTestService.h"
#include "telemetry/firebase/FirebaseManager.h"

namespace Modules::Firebase {

using General::CustomDebug;
using General::ServicesInitialization::InitializationStatus;

namespace {

// Turns the game's analytics calls into FirebaseManager calls and links paid impressions to the
// ad-revenue tracker. Initialize starts the facade and builds the tracker from the A/B test
// record; when the facade reports back, the saved install data and device id are sent and
// OnServiceInitialized is raised. Events of different parameter kinds are converted to one map
// type and meet in a single SendEvent overload, which logs directly or on the worker pool. An
// impression goes out first, and its revenue may later come back through a callback as a threshold
// event.
std::shared_ptr<AdRevenueAbTestData> AdRevenueRecord() {
    auto abTest = General::Services::AbTestService();
    if (!abTest) return std::make_shared<AdRevenueAbTestData>();
    try {
        // A null record or a KeyNotFoundException leads to the empty record below, while other
        // exceptions reach the caller.
        if (auto record = abTest->GetTestData<AdRevenueAbTestData>()) return record;
    } catch (const Core::KeyNotFoundException&) {
    }
    return std::make_shared<AdRevenueAbTestData>();
}

std::string CountryCodeOf(const std::string& impressionJsonData) {
    // Passing false turns parse exceptions off; malformed text yields a discarded value, which is
    // not an object and so gives an empty code.
    const auto record = nlohmann::json::parse(impressionJsonData, nullptr, false);
    if (!record.is_object()) return "";
    auto found = record.find("country_code");
    return found != record.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace

FirebaseAnalyticsServiceImplementor::FirebaseAnalyticsServiceImplementor(
    Engine::Ref<XUFirebaseSettings> firebaseSettings)
    : settings(std::move(firebaseSettings)) {}

void FirebaseAnalyticsServiceImplementor::SetInstallData(const General::Abstraction::InstallData& data) {
    // Kept even before the start, because OnFirebaseInitialized passes the saved value through
    // this method again.
    savedInstallData = data;
    if (!isInitialized) return;
    FirebaseManager::SetUserProperty(InstallUidKey, data.uid);
    FirebaseManager::SetUserProperty(InstallDateKey, data.date);
}

void FirebaseAnalyticsServiceImplementor::SetDeviceId(const std::string& userId) {
    savedDeviceId = userId;
    if (isInitialized) FirebaseManager::SetUserId(userId);
}

// Forwarded without looking at isInitialized, since the facade demands a consent answer before its
// own Initialize.
void FirebaseAnalyticsServiceImplementor::SetUserConsent(bool consent) { FirebaseManager::SetUserConsent(consent); }

void FirebaseAnalyticsServiceImplementor::Initialize() {
    // Subscribed before the facade starts, so the handler is in place whenever the event is
    // raised.
    initializeSubscription = FirebaseManager::OnInitialize().Subscribe([this] { OnFirebaseInitialized(); });
    FirebaseManager::Initialize(settings.Get());
    adRevenueTracker = std::make_unique<AdRevenueTracker>(AdRevenueRecord());
}

void FirebaseAnalyticsServiceImplementor::OnFirebaseInitialized() {
    // Makes the handler run once; a later raise of the event does not repeat the steps below.
    FirebaseManager::OnInitialize().Unsubscribe(initializeSubscription);
    // Must be set before SetInstallData and SetDeviceId are called, as both only store their value
    // while it is false.
    isInitialized = true;
    SetInstallData(savedInstallData);
    // Shared by both branches below, so success is raised only after the user id has been handed
    // to the facade, even when the id arrives later.
    auto finish = [this](const std::string& id) {
        SetDeviceId(id);
        OnServiceInitialized.Raise(this, InitializationStatus::Success);
    };
    // An id given before the start takes precedence over asking the device for one.
    if (!savedDeviceId.empty()) {
        finish(savedDeviceId);
    } else {
        General::DeviceInfo::RequestDeviceId(finish);
    }
}

void FirebaseAnalyticsServiceImplementor::SendEvent(const std::string& eventName,
                                                    General::Abstraction::EventParametersPtr parameters) {
    FirebaseParametersPtr converted;
    if (parameters) {
        auto map = std::make_shared<FirebaseParameters>();
        for (const auto& [key, value] : *parameters) {
            // An empty value becomes monostate, so its key stays in the map instead of being
            // dropped.
            map->Set(key, value ? FirebaseValue(*value) : FirebaseValue(std::monostate{}));
        }
        converted = std::move(map);
    }
    SendEvent(eventName, std::move(converted));
}

void FirebaseAnalyticsServiceImplementor::SendEvent(const std::string& eventName, FirebaseParametersPtr parameters) {
    if (!isAsyncWorkAvailable) {
        FirebaseManager::LogEvent(eventName, parameters);
        return;
    }
    // The lambda copies the name and the shared pointer, so both outlive this call.
    Core::WorkerPool::Default().Run([eventName, parameters] { FirebaseManager::LogEvent(eventName, parameters); });
}

void FirebaseAnalyticsServiceImplementor::SendConversionEvent(
    const std::string& eventName, General::Abstraction::ConversionParametersPtr parameters) {
    FirebaseParametersPtr converted;
    if (parameters) {
        auto map = std::make_shared<FirebaseParameters>();
        for (const auto& [key, value] : *parameters) {
            // The visitor passes on the held alternative with its own type, so an integer stays an
            // integer and is not turned into text.
            std::visit([&](const auto& held) { map->Set(key, FirebaseValue(held)); }, value);
        }
        converted = std::move(map);
    }
    SendEvent(eventName, std::move(converted));
}

void FirebaseAnalyticsServiceImplementor::SendImpressionEvent(const std::string& eventName,
                                                              const std::string& impressionJsonData,
                                                              const std::string& adIdentifier, float revenue,
                                                              const std::string& sessionId) {
    auto parameters = std::make_shared<FirebaseParameters>();
    parameters->Set("unit_id", FirebaseValue(adIdentifier));
    parameters->Set("session_id", FirebaseValue(sessionId));
    parameters->Set("value", FirebaseValue(revenue));
    parameters->Set("currency", FirebaseValue(std::string("USD")));
    SendEvent(eventName, std::move(parameters));

    const std::string countryCode = CountryCodeOf(impressionJsonData);
    CustomDebug::Log("Ad Revenue Tracker: impression with country code " + countryCode + ", revenue " +
                     Core::FormatFloat(revenue));
    // The tracker is created in Initialize; an impression before that is still sent as an event,
    // but its revenue is not added to the total.
    if (!adRevenueTracker) {
        CustomDebug::Log("[FirebaseAnalyticsServiceImplementor] adRevenueTracker not initialized");
        return;
    }
    // Capturing this holds because the tracker is owned by this object and runs the callback only
    // while it is itself alive.
    adRevenueTracker->AddRevenue(revenue, countryCode, [this](const std::string& countryGroup, float threshold) {
        const std::string name = RevenueEventName(countryGroup, threshold);
        CustomDebug::Log("Ad Revenue Tracker: send event " + name);
        SendEvent(name, std::make_shared<FirebaseParameters>());
    });
}

void FirebaseAnalyticsServiceImplementor::SetUserProperty(const std::string& propertyName,
                                                          const std::string& propertyValue) {
    FirebaseManager::SetUserProperty(propertyName, propertyValue);
}

// Firebase event names allow only letters, digits and underscores, hence the replaced point: group
// "tier1" with a threshold formatted as "0.5" gives "tier1_revenue_0_5".
std::string FirebaseAnalyticsServiceImplementor::RevenueEventName(const std::string& countryGroup, float threshold) {
    std::string text = Core::FormatFloat(threshold);
    std::replace(text.begin(), text.end(), '.', '_');
    return countryGroup + "_revenue_" + text;
}

}  // namespace Modules::Firebase
