// The consent flow over the MAX SDK's start and its consent window.
#include "ads/privacy/MaxPrivacyService.h"

#include <algorithm>
#include <charconv>

#include "ads/advertising/IInGameAdvertisingAbTestData.h"
#include "ads/max/MaxUtils.h"
#include "ads/max/XUMaxSettings.h"
#include "ads/privacy/AtTrackingManager.h"
#include "ads/privacy/ConsentApiClassAttribute.h"
#include "core/text/Format.h"
#include "engine/analytics/Analytics.h"
#include "engine/loop/Debug.h"
#include "engine/loop/EngineHooks.h"
#include "framework/helpers/CustomDebug.h"
#include "framework/ioc/Services.h"
#include "framework/scheduling/Scheduler.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "sdks/facebook/AdSettings.h"
#include "telemetry/abtest/IAbTestService.h"

namespace Modules::Privacy {

using AppLovinMax::ConsentFlowUserGeography;
using AppLovinMax::MaxSdk;
using General::CustomDebug;

namespace {

// Runs the consent stage of start-up. Initialize subscribes to the SDK's start event, configures
// the SDK and starts it; the event then leads either to the consent window or straight to the end
// of the flow. Both routes finish in EndConsentHandling, which hands each configured class its
// consent and then releases the waiting start callback. The window can be reopened later from the
// settings, and it ends through the same step. The stored preference decides whether the window
// opens by itself.
std::optional<int> ParseVendorId(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number that fits an int: "12" gives 12, while "12a", an empty
    // text or an overflowing value gives nullopt.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A missing service, a null record and an exception all give an empty list, so absent test data
// does not stop the SDK from starting.
std::vector<std::string> WaterfallKeywords() {
    auto abTest = General::Services::AbTestService();
    if (!abTest) return {};
    try {
        auto record = abTest->GetTestData<Advertising::IInGameAdvertisingAbTestData>();
        return record ? record->MaxWaterfallKeywords() : std::vector<std::string>{};
    } catch (const std::exception&) {
        return {};  // no such record: no keywords
    }
}

}  // namespace

void MaxPrivacyService::DisableEngineAnalyticsOnLoad() { Engine::Analytics::SetEnabled(false); }

void MaxPrivacyService::RegisterEngineStartHooks() {
    Engine::EngineHooks::AddStartHook("MaxPrivacyService.DisableEngineAnalyticsOnLoad", &DisableEngineAnalyticsOnLoad);
}

void MaxPrivacyService::InitializeService(std::shared_ptr<General::Ioc::IServiceContainer>,
                                          CompleteCallback onCompleteCallback, ErrorCallback onErrorCallback) {
    CustomDebug::Log("[max.privacy] initialize");
    // Translates the flow's response into the queue's two callbacks, either of which may be empty.
    // EndConsentHandling raises only AppInitializationAvailable, so that is the response the queue
    // gets from this flow.
    auto callback = [this, onCompleteCallback, onErrorCallback](PrivacyPluginResponse response) {
        if (response == PrivacyPluginResponse::AppInitializationAvailable) {
            if (onCompleteCallback) onCompleteCallback();
        } else if (onErrorCallback) {
            onErrorCallback(this, General::ServicesInitialization::InitializationStatus::Failed);
        }
    };
    (void)General::Services::PrivacyPopupContentTexts();  // none is registered in this game
    Initialize(callback);
}

void MaxPrivacyService::Initialize(std::function<void(PrivacyPluginResponse)> initializeCallback) {
    onInitCallback.Clear();
    onInitCallback.Subscribe(std::move(initializeCallback));
    // Has to come before the two subscriptions below: they overwrite the tokens, and without the
    // old tokens the handlers of an earlier Initialize could no longer be removed.
    Unsubscribe();
    statusChangeToken =
        AtTrackingManager::OnAuthorizationStatusChange().Subscribe([this](UserAuthorizationStatus status) {
            isUserConsentAvailable = status == UserAuthorizationStatus::Authorized;
        });
    // Subscribed before InitializeSdk is called, so that the start event cannot be missed; without
    // it the flow would not go on.
    sdkInitializedToken = AppLovinMax::MaxSdkCallbacks::OnSdkInitializedEvent().Subscribe(
        [this](const AppLovinMax::SdkConfiguration& configuration) { OnSdkInitialized(configuration); });
    auto settings = Max::XUMaxSettings::Instance();
    const auto& adapters = settings->EnabledAdapters();
    // The data-processing choice is made before the SDK starts, and only when the Facebook adapter
    // is enabled. The empty list states explicitly that limited data use is off.
    if (std::find(adapters.begin(), adapters.end(), "FacebookAdapter") != adapters.end()) {
        if (settings->IsLduModeEnabled) {
            AudienceNetwork::AdSettings::SetDataProcessingOptions({"LDU"}, 1, 1000);
        } else {
            AudienceNetwork::AdSettings::SetDataProcessingOptions({});
        }
    }
    if (auto keywords = WaterfallKeywords(); !keywords.empty()) MaxSdk::SetSharedTargetingKeywords(keywords);
    Max::MaxUtils::Initialize();
    // The key has to be in place before InitializeSdk, which starts the SDK with it.
    MaxSdk::SetSdkKey(settings->SdkKey);
    MaxSdk::InitializeSdk();
}

bool MaxPrivacyService::IsCmpAvailableForUser() const {
    return consentFlowUserGeography == ConsentFlowUserGeography::Gdpr;
}

bool MaxPrivacyService::IsFirstCmpPopupShown() const {
    return General::CustomPlayerPrefs::GetBool(FirstCmpPopupShownKey, false);
}

void MaxPrivacyService::SetIsFirstCmpPopupShown(bool value) {
    General::CustomPlayerPrefs::SetBool(FirstCmpPopupShownKey, value);
}

// Repeats the test by which OnSdkInitialized opens the window, so the two have to change together.
// It is false until the geography is known.
bool MaxPrivacyService::NeedToShowCMPWindowOnStart() const {
    return consentFlowUserGeography == ConsentFlowUserGeography::Gdpr && !IsFirstCmpPopupShown();
}

// Gdpr without the stored flag opens the window, and OnCmpShowCallback then ends the flow.
// Otherwise the flow ends at the next frame: Other overrides with full consent, while Unknown, or
// Gdpr with the flag set, uses the consent recorded for each vendor.
void MaxPrivacyService::OnSdkInitialized(const AppLovinMax::SdkConfiguration& configuration) {
    CustomDebug::Log("[max.privacy] SDK initialized. Config: " + configuration.ToJson());
    consentFlowUserGeography = configuration.ConsentFlowUserGeography;
    if (consentFlowUserGeography == ConsentFlowUserGeography::Gdpr && !IsFirstCmpPopupShown()) {
        ShowCmpWindow();
        return;
    }
    // The geography is read when the step runs, not when it is scheduled, so a value set in
    // between counts.
    NextFrame([this] { EndConsentHandling(consentFlowUserGeography == ConsentFlowUserGeography::Other); });
}

void MaxPrivacyService::ShowCmpWindow() {
    CustomDebug::Log(Core::Format("[max.privacy] Show cmp for existing user. Has supported cmp {0}",
                                  MaxSdk::HasSupportedCmp() ? "True" : "False"));
    MaxSdk::ShowCmpForExistingUser(
        [this](const std::optional<AppLovinMax::CmpError>& error) { OnCmpShowCallback(error); });
}

void MaxPrivacyService::ShowCmpWindowFromSettings() {
    // Set before the window opens because OnCmpShowCallback reads it to tell this route from the
    // start-up one.
    isShowingFromSettings = true;
    ShowCmpWindow();
}

void MaxPrivacyService::OnCmpShowCallback(const std::optional<AppLovinMax::CmpError>& error) {
    // Turned into text now because the steps below run a frame later, when the referenced error
    // may be gone.
    std::string errorJson = error ? error->ToJson() : "null";
    // The settings route comes first and leaves isUserConsentGranted alone, so the window can be
    // reopened and its result applied repeatedly in one session.
    if (isShowingFromSettings) {
        NextFrame([this, errorJson] {
            CustomDebug::Log("[max.privacy] CMP show callback from settings. Error: " + errorJson);
            isShowingFromSettings = false;
            SetIsFirstCmpPopupShown(true);
            EndConsentHandling(false);
        });
        return;
    }
    if (error) {
        // The stored flag stays false, so the window opens again at the next start.
        NextFrame([this, errorJson] {
            CustomDebug::Log("[max.privacy] CMP show callback. Error: " + errorJson);
            EndConsentHandling(false);
        });
        return;
    }
    if (isUserConsentGranted) return;
    // Set at once rather than in the delayed step, so a second success callback arriving before
    // the next frame does not schedule another ending.
    isUserConsentGranted = true;
    NextFrame([this] {
        CustomDebug::Log("[max.privacy] CMP show callback. Error: null");
        SetIsFirstCmpPopupShown(true);
        EndConsentHandling(false);
    });
}

// Consent is handed out before the callback is raised, because the raise lets the start-up queue
// continue to services that may depend on it. Clearing afterwards means that a later ending from
// the settings does not complete the start-up again.
void MaxPrivacyService::EndConsentHandling(bool overrideConsent) {
    Engine::Analytics::SetEnabled(true);
    SetUserConsent(overrideConsent);
    onInitCallback.Raise(PrivacyPluginResponse::AppInitializationAvailable);
    onInitCallback.Clear();
}

// Works through the configured names one by one, and a class that cannot be served is logged
// without holding up the rest. With overrideConsent true each class gets true and no vendor is
// looked up. With false, a class whose vendor id is "12" gets the SDK's recorded answer for vendor
// 12.
void MaxPrivacyService::SetUserConsent(bool overrideConsent) {
    CustomDebug::Log("[service.privacy] SetUserConsent.");
    for (const auto& name : Max::XUMaxSettings::Instance()->ConsentApiClasses) {
        auto entry = ConsentApiClassTable::Find(name);
        if (!entry) {
            // Skipping it silently would leave that wrapper without consent, and it quits the game at its start.
            Engine::Debug::LogWarning("[service.privacy] SetUserConsent class not found: " + name);
            continue;
        }
        std::string className = entry->FullName();
        bool consent = true;
        if (!overrideConsent) {
            std::string vendorId = entry->getVendorId ? entry->getVendorId() : "";
            Engine::Debug::Log(
                Core::Format("[service.privacy] SetUserConsent classType:{0} vendorId:{1}", className, vendorId));
            // Without a vendor id there is no recorded answer to look up, so consent is refused.
            if (vendorId.empty()) {
                Engine::Debug::Log("Class " + className + " does not implement vendorID");
                consent = false;
            } else if (auto id = ParseVendorId(vendorId)) {
                // A vendor for which the SDK has no recorded status counts as refused.
                consent = MaxSdk::GetAdditionalConsentStatus(*id).value_or(false);
            }
        }
        if (!entry->setUserConsent) {
            Engine::Debug::LogError("Class " + className + " does not implement static method SetUserConsent");
            continue;
        }
        entry->setUserConsent(consent);
        Engine::Debug::Log(Core::Format("[service.privacy] SetUserConsent classType:{0} parameters:{1}", className,
                                        consent ? "True" : "False"));
    }
    CustomDebug::Log("[service.privacy] SetUserConsent End");
}

// Logs True, False, or an empty value when the SDK has no status for the vendor, so unknown can be
// told from refused.
void MaxPrivacyService::LogVendorConsentStatus(int vendorId) {
    auto status = MaxSdk::GetAdditionalConsentStatus(vendorId);
    CustomDebug::Log(
        Core::Format("[max.privacy] Vendor consent status: {0}", status ? (*status ? "True" : "False") : ""));
}

// Moves the step out of the SDK's callback and into the scheduler's next tick. The step may use
// this object, which is also passed to the scheduler with the call.
void MaxPrivacyService::NextFrame(std::function<void()> step) {
    General::Scheduler::Instance()->CallMethodWithDelay(
        this, General::Abstraction::IScheduler::Callback([step = std::move(step)] { step(); }), 0.0f, true);
}

// Both events are static and outlive this object, and their handlers capture it, so they have to
// be removed before it goes.
void MaxPrivacyService::OnSingletonDestroy() { Unsubscribe(); }

void MaxPrivacyService::Unsubscribe() {
    AppLovinMax::MaxSdkCallbacks::OnSdkInitializedEvent().Unsubscribe(sdkInitializedToken);
    AtTrackingManager::OnAuthorizationStatusChange().Unsubscribe(statusChangeToken);
}

}  // namespace Modules::Privacy
