// The settings panel's consent button and its close.
#include "ui/screens/SettingsScreen.h"

#include "ads/advertising/AdvertisingManager.h"
#include "ads/privacy/MaxPrivacyService.h"
#include "engine/loop/Application.h"
#include "game/flow/Services.h"
#include "ui/popups/PopupManager.h"

namespace {

// Fits the settings panel to the user's consent flow, connects its buttons while it is enabled,
// and handles closing and the consent window. Awake settles the button and the height, OnEnable
// and OnDisable add and remove the listeners, and both release the interstitial lock held under
// LockReason, so it is lifted before the close button asks for an ad.
void UnlockSettingsInterstitials() {
    if (auto ads = Modules::Advertising::AdvertisingManager::Instance()) {
        ads->UnlockAd(Modules::Advertising::AdModule::Interstitial, SettingsScreen::LockReason);
    }
}

}  // namespace

// The tokens are left out on purpose: a copy gets its own when its OnEnable subscribes.
SettingsScreen::SettingsScreen(const SettingsScreen& original)
    : BaseScreen(original),
      container(original.container),
      widthWithGdpr(original.widthWithGdpr),
      widthWithoutGdpr(original.widthWithoutGdpr),
      closeButtons(original.closeButtons),
      termsAndPrivacy(original.termsAndPrivacy),
      animator(original.animator),
      showClip(original.showClip) {}

void SettingsScreen::Awake() {
    auto privacy = Modules::Privacy::MaxPrivacyService::InstanceIfExist();
    // A missing privacy service counts as no consent flow, which hides the button and selects the
    // lower height.
    const bool consentFlow = privacy && privacy->IsCmpAvailableForUser();
    if (termsAndPrivacy) termsAndPrivacy->gameObject()->SetActive(consentFlow);
    if (container) {
        const Engine::Vector2 size = container->sizeDelta();
        container->SetSizeDelta(Engine::Vector2(size.x, consentFlow ? widthWithGdpr : widthWithoutGdpr));
    }
}

void SettingsScreen::Show(ScreenType screenType) {
    if (animator && !showClip.empty()) animator->Play(showClip);
    BaseScreen::Show(screenType);
}

void SettingsScreen::OnEnable() {
    UnlockSettingsInterstitials();
    // The token lets OnDisable remove exactly this listener. Without that, each further enabling
    // would add another, and one tap would run the handler several times.
    if (closeButtons) closeToken = closeButtons->onClick().AddListener([this] { CloseButtons_OnClick(); });
    if (termsAndPrivacy) privacyToken = termsAndPrivacy->onClick().AddListener([this] { TermsAndPrivacy_OnClick(); });
}

void SettingsScreen::OnDisable() {
    UnlockSettingsInterstitials();
    if (closeButtons) closeButtons->onClick().RemoveListener(closeToken);
    if (termsAndPrivacy) termsAndPrivacy->onClick().RemoveListener(privacyToken);
}

void SettingsScreen::CloseButtons_OnClick() {
    if (auto ads = Modules::Advertising::AdvertisingManager::Instance()) {
        // No callback is passed, so the panel is hidden straight after the request without waiting
        // for an ad.
        ads->TryShowAdByModule(Modules::Advertising::AdModule::Interstitial, SettingsClosePlacement);
    }
    if (auto screens = Services::Screen()) screens->HideScreen(ScreenType::Settings);
}

void SettingsScreen::TermsAndPrivacy_OnClick() {
    if (Engine::Application::internetReachability() != Engine::NetworkReachability::NotReachable) {
        if (auto privacy = Modules::Privacy::MaxPrivacyService::InstanceIfExist()) privacy->ShowCmpWindowFromSettings();
        // Returns even when there is no privacy service, because the popup is meant only for a
        // device without a network.
        return;
    }
    PopupManager::Instance()->ShowMessagePopup();
}
