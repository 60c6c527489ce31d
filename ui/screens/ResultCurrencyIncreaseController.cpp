// The shared road of both reward panels: the counter's flights, the reward text's count and the video offer.
#include "ui/screens/ResultCurrencyIncreaseController.h"

#include "ads/advertising/RequestVideoShowController.h"
#include "engine/loop/Application.h"
#include "game/flow/Services.h"
#include "ui/popups/PopupManager.h"

namespace {

// Seconds the counter's confetti lives, detached into the world.
constexpr float FlightConfettiSeconds = 7.0f;

}  // namespace

// Members missing from this list fall back to their in-class defaults: a copy has no callback,
// zero rewards and no counter until its own Awake finds one. A new template reference must be
// added here by hand, or copies lose it.
ResultCurrencyIncreaseController::ResultCurrencyIncreaseController(const ResultCurrencyIncreaseController& original)
    : SceneComponent(original),
      buttonsAdsRoot(original.buttonsAdsRoot),
      rewardText(original.rewardText),
      rewardIncreaseText(original.rewardIncreaseText),
      adsButtonInternetChecker(original.adsButtonInternetChecker),
      adsIncreaseButton(original.adsIncreaseButton),
      buttonNoThanks(original.buttonNoThanks),
      elements(original.elements) {}

void ResultCurrencyIncreaseController::Awake() {
    // The first counter on this object whose currency equals Currency() wins. With no match
    // currencyUpdatorVisual stays empty, which the methods below test before using it.
    for (const auto& counter : gameObject()->GetComponents<CurrencyUpdatorVisual>()) {
        if (counter->Currency() != Currency()) continue;
        currencyUpdatorVisual = counter;
        // This subscription lasts from Awake to OnDestroy, unlike the flight start one, which
        // follows OnEnable and OnDisable. A landing that comes while the panel is disabled is
        // therefore still reported.
        flightEndToken = counter->OnFlightEnd.Subscribe([this] { ReportFlightEnd(false); });
        break;
    }
}

void ResultCurrencyIncreaseController::OnEnable() {
    if (adsIncreaseButton) {
        adsButtonToken = adsIncreaseButton->onClick().AddListener([this] { AdsMultiplyMoneyButton_OnClick(); });
    }
    if (currencyUpdatorVisual) {
        flightStartToken = currencyUpdatorVisual->OnFlightStart.Subscribe([this] { CounterFlightStart(); });
    }
}

void ResultCurrencyIncreaseController::OnDisable() {
    // Undoes OnEnable. Without it, enabling the panel again would add a second listener and one
    // tap would ask for two videos.
    if (adsIncreaseButton) adsIncreaseButton->onClick().RemoveListener(adsButtonToken);
    if (currencyUpdatorVisual) currencyUpdatorVisual->OnFlightStart.Unsubscribe(flightStartToken);
}

void ResultCurrencyIncreaseController::OnDestroy() {
    if (currencyUpdatorVisual) currencyUpdatorVisual->OnFlightEnd.Unsubscribe(flightEndToken);
    // The tween's lambdas hold a raw this, so the count must not outlive the panel.
    animateCountingTween.Kill();
}

void ResultCurrencyIncreaseController::ReportFlightEnd(bool isBookStars) const {
    // A copy: the callback may close the screen.
    auto callback = onFlightEnd;
    // Keep this the last statement, since the panel may be gone once the callback returns. Before
    // Initialize the callback is empty and the landing goes unreported.
    if (callback) callback(isBookStars);
}

void ResultCurrencyIncreaseController::CounterFlightStart() {
    auto vfx = Services::Vfx();
    if (!vfx || !currencyUpdatorVisual) return;
    vfx->CreateVfx(VfxType::ConfettiUi, currencyUpdatorVisual->AppearMoneyRoot(), FlightConfettiSeconds, true);
}

void ResultCurrencyIncreaseController::SetVisible(bool isVisible) {
    for (const auto& element : elements) {
        if (element) element->SetActive(isVisible);
    }
}

// The progress and bonus arguments are ignored here. An override still has to store the callback,
// through this method or in onFlightEnd, or landings are never passed on.
void ResultCurrencyIncreaseController::Initialize(FlightEndCallback callback, float, bool) {
    onFlightEnd = std::move(callback);
}

void ResultCurrencyIncreaseController::IncreaseReward() {
    // The start point is set before UpdateVisual hands the counter its value, because that call
    // launches the icons.
    if (currencyUpdatorVisual) currencyUpdatorVisual->SetAppearRoot(buttonsAdsRoot);
    UpdateVisualWithDisablesButtons();
}

void ResultCurrencyIncreaseController::UpdateVisual() {
    auto player = Services::PlayerData();
    if (!currencyUpdatorVisual || !player) return;
    // The value is read from the saved player data, so a raised reward must be credited there
    // before this call. When the counter or the player data is absent, nothing flies and this call
    // leads to no landing report.
    currencyUpdatorVisual->SetActualValue(player->GetCurrencyValue(Currency()), false);
}

void ResultCurrencyIncreaseController::UpdateVisualWithDisablesButtons() {
    if (adsIncreaseButton) adsIncreaseButton->gameObject()->SetActive(false);
    if (buttonNoThanks) buttonNoThanks->SetVisible(false);
    UpdateVisual();
}

void ResultCurrencyIncreaseController::SetMoneyValue(int value) {
    if (animateCountingTween.IsActive()) {
        // The new target gets what is left of the half second: a count retargeted 0.2 s after its
        // start has 0.3 s to reach the new value. The clamp keeps a late call from passing a
        // negative duration.
        const float remaining = CountDuration - animateCountingTween.Elapsed();
        animateCountingTween.ChangeEndValue(static_cast<float>(value), remaining > 0.0f ? remaining : 0.0f, false);
    } else {
        // rewardMoney still holds the previous target here, so the count goes on from the number
        // last aimed at; that is why it is overwritten only at the end of the method. From 50 to
        // 150 the text shows about 100 after 0.25 s, with fractions cut off by the cast to int.
        countedValue = static_cast<float>(rewardMoney);
        animateCountingTween =
            Engine::Tween::To<float>([this] { return countedValue; },
                                     [this](float counted) {
                                         countedValue = counted;
                                         if (rewardText) rewardText->SetText(std::to_string(static_cast<int>(counted)));
                                     },
                                     static_cast<float>(value), CountDuration)
                .SetEase(Engine::Ease::Linear)
                .SetLink(Engine::Ref<ResultCurrencyIncreaseController>(this));
        // An empty handle sends the next SetMoneyValue down this branch again, to start a fresh
        // count.
        animateCountingTween.OnComplete([this] { animateCountingTween = {}; });
    }
    rewardMoney = value;
}

void ResultCurrencyIncreaseController::AdsMultiplyMoneyButton_OnClick() {
    // Offline, the method leaves before the downloading look is switched on, so the button stays
    // as it was and can be tapped again.
    if (Engine::Application::internetReachability() == Engine::NetworkReachability::NotReachable) {
        PopupManager::Instance()->ShowMessagePopup();
        return;
    }
    if (adsButtonInternetChecker) adsButtonInternetChecker->SetDownloadingVideoState(true);
    // The video's callbacks can run long after the tap, when the panel may already be destroyed.
    // They capture this reference and test it instead of using a raw this.
    const Engine::Ref<ResultCurrencyIncreaseController> self(this);
    Modules::Advertising::RequestVideoShowController::Instance()->ShowVideo(
        [self](Modules::Advertising::AdActionResultType result) {
            if (!self) return;
            // The waiting look is dropped and no-thanks comes back whatever the result, so a
            // failed or skipped video leaves the offer usable. On success the base IncreaseReward
            // then hides no-thanks again, along with the video button.
            if (self->adsButtonInternetChecker) self->adsButtonInternetChecker->SetDownloadingVideoState(false);
            if (self->buttonNoThanks) self->buttonNoThanks->SetVisible(true);
            if (result != Modules::Advertising::AdActionResultType::Success) return;
            self->IncreaseReward();
            self->SendAnalyticsEvent();
        },
        VideoPlacement,
        [self] {
            if (self && self->buttonNoThanks) self->buttonNoThanks->SetVisible(false);
        },
        [self] {
            if (self && self->adsButtonInternetChecker) self->adsButtonInternetChecker->SetDownloadingVideoState(false);
        });
}
