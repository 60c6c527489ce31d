// The consent service: starts the MAX SDK, lets its consent window ask GDPR users once, and hands the consent to
// the classes named in XUMaxSettings; the start-up queue waits until consent handling has ended.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ads/privacy/IPrivacyManager.h"
#include "ads/privacy/PrivacyPluginResponse.h"
#include "ads/privacy/UserAuthorizationStatus.h"
#include "core/events/Event.h"
#include "framework/helpers/SingletonSceneComponent.h"
#include "framework/initialization/IInitializableService.h"
#include "sdks/max/MaxSdk.h"

namespace Modules::Privacy {

// The scene singleton; main thread. Every completion step runs at the next frame through the scheduler, in
// unscaled time.
class MaxPrivacyService final : public General::SingletonSceneComponent<MaxPrivacyService>,
                                public General::Abstraction::IPrivacyManager,
                                public General::InitializationQueue::IInitializableService {
public:
    // Preference: the consent window has been completed once on this device.
    static constexpr const char* FirstCmpPopupShownKey = "[max] isFirstCmpPopupShown";

    // Before the first scene: the engine's own analytics stay off until consent handling ends.
    static void DisableEngineAnalyticsOnLoad();
    static void RegisterEngineStartHooks();

    // Completes once consent handling has ended; reports Failed for any other response.
    void InitializeService(std::shared_ptr<General::Ioc::IServiceContainer> container,
                           CompleteCallback onCompleteCallback, ErrorCallback onErrorCallback) override;
    // Replaces the pending start callback, prepares the SDK and starts it.
    void Initialize(std::function<void(PrivacyPluginResponse)> initializeCallback);

    // Whether the consent window applies to the user (the SDK's geography is Gdpr); false before the SDK started.
    bool IsCmpAvailableForUser() const;
    // From the settings screen's privacy button; closing the window re-applies the vendors' consent.
    void ShowCmpWindowFromSettings();
    // True gives every listed class consent; false gives each its vendor's consent as the SDK recorded it.
    void SetUserConsent(bool overrideConsent);
    void LogVendorConsentStatus(int vendorId);

    AppLovinMax::ConsentFlowUserGeography ConsentFlowUserGeography() const { return consentFlowUserGeography; }
    void SetConsentFlowUserGeography(AppLovinMax::ConsentFlowUserGeography value) { consentFlowUserGeography = value; }
    bool IsFirstCmpPopupShown() const;
    void SetIsFirstCmpPopupShown(bool value);
    bool NeedToShowCMPWindowOnStart() const;
    // The pending start callback: called once with AppInitializationAvailable, then cleared.
    Core::Event<PrivacyPluginResponse>& OnInitCallback() { return onInitCallback; }

protected:
    void OnSingletonDestroy() override;

private:
    void OnSdkInitialized(const AppLovinMax::SdkConfiguration& configuration);
    void ShowCmpWindow();
    void OnCmpShowCallback(const std::optional<AppLovinMax::CmpError>& error);
    // Engine analytics back on, the vendors' consent, and the start callback released.
    void EndConsentHandling(bool overrideConsent);
    void NextFrame(std::function<void()> step);
    void Unsubscribe();

    AppLovinMax::ConsentFlowUserGeography consentFlowUserGeography = AppLovinMax::ConsentFlowUserGeography::Unknown;
    Core::Event<PrivacyPluginResponse> onInitCallback;
    bool isShowingFromSettings = false;
    bool isUserConsentGranted = false;    // a first successful window has been handled in this process
    bool isUserConsentAvailable = false;  // the tracking status is Authorized; nothing reads it
    Core::SubscriptionToken sdkInitializedToken;
    Core::SubscriptionToken statusChangeToken;
};

BREWDOCK_CLASS(MaxPrivacyService, "Modules.Privacy", "MaxPrivacyService") {
    type.Implements<General::Abstraction::IPrivacyManager>();
}

}  // namespace Modules::Privacy
