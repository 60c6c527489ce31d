// The Adjust wrapper over the SDK.
#include "telemetry/adjust/XUAdjustManager.h"

#include <atomic>
#include <mutex>

#include "engine/loop/Application.h"
#include "engine/loop/Debug.h"
#include "framework/helpers/BuildInfo.h"
#include "framework/helpers/CustomDebug.h"
#include "framework/scheduling/Scheduler.h"
#include "framework/scheduling/XUApplicationStateRegister.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "platform/device/DeviceInfo.h"
#include "telemetry/adjust/XUAdjustSettings.h"
#include "telemetry/firebase/FirebaseManager.h"

namespace Modules::Adjust {

using General::CustomDebug;
namespace sdk = com::adjust::sdk;

namespace {

// Wraps the Adjust SDK in process-wide state, so all callers share one start, one consent choice
// and one attribution. SetUserConsent has to run before Initialize, which configures and starts
// the SDK, follows background changes and then raises OnAdjustInit. Events take their token from
// the settings and ad revenue is assembled from named parameters. The device id is read from the
// SDK with the stored preference as fallback, and is also passed to Firebase.
std::atomic<bool> isInitializationStarted{false};
// Separate from isConsentAllowed so that a refusal differs from no answer: SetUserConsent(false)
// still lets Initialize go ahead.
std::atomic<bool> isConsentSpecified{false};
std::atomic<bool> isConsentAllowed{false};
// Guards the attribution, device id and install data below; the three flags above are atomics and
// are read without it.
std::mutex stateLock;
std::optional<sdk::AdjustAttribution> adjustAttribution;
std::string cachedDeviceId;
General::Abstraction::InstallData cachedInstallData;
Core::SubscriptionToken backgroundSubscription;

const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

Core::Event<bool>& XUAdjustManager::OnAdjustInit() {
    static Core::Event<bool> event;
    return event;
}

void XUAdjustManager::SetUserConsent(bool value) {
    CustomDebug::Log(std::string("[SetUserConsent] XUAdjustManager isConsentAvailable: ") + BoolText(value));
    CustomDebug::Log(std::string("[Adjust] Requested set user consent to ") + BoolText(value));
    isConsentAllowed = value;
    sdk::Adjust::trackMeasurementConsent(value);
    // Set after isConsentAllowed, so a thread that sees this flag true also sees the choice that
    // belongs to it.
    isConsentSpecified = true;
    CustomDebug::Log(std::string("[Adjust] Set user consent to ") + BoolText(value));
}

void XUAdjustManager::Initialize(const XUAdjustSettings& settings, const std::string& deviceId) {
    // The exchange tests and sets in one step, so of two simultaneous callers just one goes on.
    // The flag is taken before the consent check, and only ResetForTests clears it.
    if (isInitializationStarted.exchange(true)) return;
    if (!isConsentSpecified) {
        Engine::Debug::LogError("You should call SetUserConsent method before Initialize!");
        Engine::Application::Quit();
        return;
    }
    {
        std::lock_guard guard(stateLock);
        cachedDeviceId = deviceId;
    }
    backgroundSubscription = General::XUApplicationStateRegister::OnApplicationEnteredBackground().Subscribe(
        &XUAdjustManager::OnApplicationEnteredBackground);
    constexpr bool debugBuild = General::BuildInfo::IsDebugBuild;
    // Debug builds report to the sandbox environment, which keeps their events apart from
    // production data.
    sdk::AdjustConfig config(settings.appToken,
                             debugBuild ? sdk::AdjustEnvironment::Sandbox : sdk::AdjustEnvironment::Production,
                             !debugBuild);
    config.setLogLevel(sdk::AdjustLogLevel::Verbose);
    config.setUrlStrategy(sdk::AdjustUrlStrategy::India);
    config.setSendInBackground(true);
    // Added before start so that the first session can carry it; while the SDK has no id, the
    // value is an empty text.
    sdk::Adjust::addSessionCallbackParameter("adid", sdk::Adjust::getAdid().value_or(""));
    sdk::Adjust::start(config);
    // Only the address matters: a static gives the scheduler an owner that stays valid for the
    // whole process.
    static const int owner = 0;
    General::Scheduler::Instance()->CallMethodWithDelay(
        &owner, [] { SetAjIdToFirebase(); }, 1.0f, false);
    OnAdjustInit().Raise(true);
}

void XUAdjustManager::Initialize() {
    // The start waits for the device id callback, so consent must have been given by the time that
    // arrives.
    General::DeviceInfo::RequestDeviceId(
        [](const std::string& deviceId) { Initialize(*XUAdjustSettings::Instance(), deviceId); });
}

void XUAdjustManager::OnApplicationEnteredBackground(bool enteredBackground) {
    if (!isConsentSpecified) return;
    if (enteredBackground) {
        sdk::Adjust::onPause();
        return;
    }
    sdk::Adjust::onResume();
    // The stored choice is sent again on each return to the foreground, after the SDK has resumed.
    sdk::Adjust::trackMeasurementConsent(isConsentAllowed);
}

std::optional<std::string> XUAdjustManager::GetEventTokenByEventName(const std::string& eventName) {
    const auto& tokens = XUAdjustSettings::EventTokens();
    auto found = tokens.find(eventName);
    if (found == tokens.end()) return std::nullopt;
    return found->second;
}

void XUAdjustManager::LogRichEvent(const std::string& eventName,
                                   const General::Abstraction::EventParametersPtr& parameters) {
    const auto token = GetEventTokenByEventName(eventName);
    // An event missing from the settings and one listed with an empty token are treated alike: a
    // warning, and nothing is tracked.
    if (!token || token->empty()) {
        CustomDebug::LogWarning("[AdjustManager] missed eventToken for event with name: " + eventName);
        return;
    }
    sdk::AdjustEvent event(*token);
    if (parameters) {
        // A parameter without a value keeps its key and is sent as an empty text.
        for (const auto& [key, value] : *parameters) event.addCallbackParameter(key, value.value_or(""));
    }
    sdk::Adjust::trackEvent(event);
}

void XUAdjustManager::LogEvent(const std::string& eventName, const std::string& value) {
    auto parameters = std::make_shared<General::Abstraction::EventParameters>();
    parameters->Set("param_1", value);
    LogRichEvent(eventName, parameters);
}

void XUAdjustManager::TrackAdRevenue(const std::string&,
                                     const General::Abstraction::ConversionParametersPtr& parameters) {
    std::string network, unit, placement, format;
    double amount = 0.0;
    if (parameters) {
        for (const auto& [key, value] : *parameters) {
            if (key == "value") {
                // The amount may arrive as a double or an integer: 0.25 stays 0.25 and an integer
                // 2 becomes 2.0. Any other type leaves it at 0.0.
                if (const auto* number = std::get_if<double>(&value)) amount = *number;
                if (const auto* number = std::get_if<std::int64_t>(&value)) amount = static_cast<double>(*number);
                continue;
            }
            const auto* text = std::get_if<std::string>(&value);
            // Non-text and empty values are skipped, so the matching revenue field stays empty.
            if (text == nullptr || text->empty()) continue;
            if (key == "ad_source") network = *text;
            if (key == "ad_unit_name") unit = *text;
            if (key == "ad_format") format = *text;
            if (key == "placement") placement = *text;
        }
    }
    sdk::AdjustAdRevenue revenue("applovin_max_sdk");
    revenue.setRevenue(amount, "USD");
    revenue.setAdRevenueNetwork(network);
    revenue.setAdRevenueUnit(unit);
    revenue.setAdRevenuePlacement(placement);
    revenue.addCallbackParameter("ad_format", format);
    sdk::Adjust::trackAdRevenue(revenue);
}

std::string XUAdjustManager::GetAdjustUID() {
    const std::optional<std::string> adid = sdk::Adjust::getAdid();
    const std::string stored = General::CustomPlayerPrefs::GetString(AdjustIdKey);
    if (!adid || adid->empty()) return stored;
    // Written only on a change, which spares a save on every call. With "A" stored and "B" from
    // the SDK, "B" is saved and returned; with none from the SDK, "A" is returned.
    if (*adid != stored) General::CustomPlayerPrefs::SetString(AdjustIdKey, *adid, true);
    return *adid;
}

void XUAdjustManager::SetAjIdToFirebase() { Firebase::FirebaseManager::SetUserProperty("adjust_id", GetAdjustUID()); }

std::optional<sdk::AdjustAttribution> XUAdjustManager::GetConversionData() {
    std::lock_guard guard(stateLock);
    // Once filled, the cached attribution is returned without asking the SDK again, so later
    // changes do not show.
    if (!adjustAttribution) adjustAttribution = sdk::Adjust::getAttribution();
    return adjustAttribution;
}

std::string XUAdjustManager::GetCampaignName() {
    std::lock_guard guard(stateLock);
    // Reads only the cache and never asks the SDK, so the name is empty until GetConversionData
    // has obtained an attribution.
    return adjustAttribution ? adjustAttribution->campaign : "";
}

void XUAdjustManager::SetInstallData(const std::string& uid, const std::string& date) {
    SetCachedInstallData({uid, date});
}

void XUAdjustManager::SetCachedInstallData(const General::Abstraction::InstallData& data) {
    std::lock_guard guard(stateLock);
    cachedInstallData = data;
}

void XUAdjustManager::ResetForTests() {
    // The background handler is removed before the start flag is cleared; otherwise another
    // Initialize would leave two handlers, and each pause or resume would be forwarded twice.
    if (backgroundSubscription) {
        General::XUApplicationStateRegister::OnApplicationEnteredBackground().Unsubscribe(backgroundSubscription);
    }
    backgroundSubscription = {};
    isInitializationStarted = false;
    isConsentSpecified = false;
    isConsentAllowed = false;
    std::lock_guard guard(stateLock);
    adjustAttribution.reset();
    cachedDeviceId.clear();
    cachedInstallData = {};
    OnAdjustInit().Clear();
}

}  // namespace Modules::Adjust
