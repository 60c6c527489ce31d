// The rate-us popup's stars, its switch to the feedback form, the form's field and the return from the store.
#include "ui/screens/RateUsFeedbackPopupScreen.h"

#include "ads/advertising/IAdvertisingManager.h"
#include "engine/tween/TransformTweens.h"
#include "framework/ioc/Services.h"
#include "framework/scheduling/Scheduler.h"
#include "framework/scheduling/XUApplicationStateRegister.h"
#include "game/flow/Services.h"
#include "ui/screens/FeedbackValidator.h"
#include "ui/screens/ScreenService.h"

namespace {

using Modules::Advertising::AdModule;
using Modules::General::XUApplicationStateRegister;

// Drives the rating popup from opening to closing. OnEnable connects the buttons, the text field
// and the background event and locks interstitials, and OnDisable undoes this. A tap on a star
// stores the count, which RateButton_OnClick uses to choose between the store and the feedback
// form. Typing in the form switches the send button, and selecting or leaving the field slides the
// window between two marker positions. The closing paths end in ScreenService::HideScreen, which
// destroys the screen.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// A GameObject reference takes the overload above, since a plain function wins over an equally
// good template; this one serves components, which it switches through gameObject().
template <class T>
void SetActive(const Engine::Ref<T>& component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

// The arguments are taken by value because the routine outlives the call that starts it. After the
// wait the popup may be gone, so it is tested before the service is used.
Engine::Routine CloseWhenRatedAtFrameEnd(Engine::Ref<RateUsFeedbackPopupScreen> popup,
                                         std::shared_ptr<ScreenService> screens) {
    co_yield Engine::WaitForEndOfFrame();
    auto rateUs = Services::RateUs();
    if (popup && screens && rateUs && rateUs->WasRated()) screens->HideScreen(ScreenType::RateUs);
}

}  // namespace

void RateUsFeedbackPopupScreen::StateButton::SetUsable(bool usable) const {
    SetActive(activeButton, usable);
    SetActive(inactiveButton, !usable);
}

// Judges by the active look's own switch, so a hidden parent panel does not make it unusable.
bool RateUsFeedbackPopupScreen::StateButton::IsUsable() const {
    return activeButton && activeButton->gameObject()->activeSelf();
}

void RateUsFeedbackPopupScreen::SetRateState(bool showWholePopup) {
    isRateState = showWholePopup;
    if (containerRoot) containerRoot->gameObject()->SetActive(showWholePopup);
    SetActive(closePopupButton, showWholePopup);
    SetActive(nextStateButton, !showWholePopup);
}

// Stores the token with its button for OnDisable. An unset button is skipped and leaves no entry.
void RateUsFeedbackPopupScreen::AddListener(const Engine::Ref<Engine::UI::Button>& button,
                                            Core::Delegate<void()> action) {
    if (button) buttonListeners.emplace_back(button, button->onClick().AddListener(std::move(action)));
}

void RateUsFeedbackPopupScreen::OnEnable() {
    for (std::size_t i = 0; i < starButtons.size(); ++i) {
        if (auto button = starButtons[i].button) {
            // The index is captured by value, as the loop variable is gone by the time of a tap.
            button->onClick().AddListener([this, i] { StarButton_OnClick(static_cast<int>(i)); });
        }
    }
    screenService = Services::Screen();
    // This event belongs to the application, not to the popup, and the handler holds this, so
    // OnDisable has to unsubscribe.
    backgroundSubscription = XUApplicationStateRegister::OnApplicationEnteredBackground().Subscribe(
        [this](bool entered) { OnApplicationEnteredBackground(entered); });
    AddListener(closePopupButton, [this] { ClosePopupButton_OnClick(); });
    AddListener(nextStateButton, [this] { ClosePopupButton_OnClick(); });
    AddListener(rateStateButton.activeButton, [this] { RateButton_OnClick(); });
    AddListener(openInStoreButton, [this] { OpenInStoreButton_OnClick(); });
    AddListener(sendFeedbackStateButton.activeButton, [this] { SendFeedbackButton_OnClick(); });
    if (inputField) {
        fieldListeners = {
            inputField->onValueChanged().AddListener([this](const std::string& text) { OnInputValueChanged(text); }),
            inputField->onSelect().AddListener([this](const std::string& text) { OnInputSelected(text); }),
            inputField->onDeselect().AddListener([this](const std::string& text) { OnInputDeselected(text); }),
        };
    }
    if (auto ads = Modules::General::Services::AdvertisingManager()) ads->LockAd(AdModule::Interstitial, AdLockReason);
}

void RateUsFeedbackPopupScreen::OnDisable() {
    for (const auto& star : starButtons) {
        // No tokens are kept for the star listeners, so the button's whole list is cleared; other
        // listeners added to a star would go with them.
        if (star.button) star.button->onClick().RemoveAllListeners();
    }
    for (const auto& [button, token] : buttonListeners) {
        if (button) button->onClick().RemoveListener(token);
    }
    buttonListeners.clear();
    if (inputField && fieldListeners.size() == 3) {
        // Tokens are removed by position, so this order has to match the list in OnEnable.
        inputField->onValueChanged().RemoveListener(fieldListeners[0]);
        inputField->onSelect().RemoveListener(fieldListeners[1]);
        inputField->onDeselect().RemoveListener(fieldListeners[2]);
    }
    fieldListeners.clear();
    XUApplicationStateRegister::OnApplicationEnteredBackground().Unsubscribe(backgroundSubscription);
    if (auto ads = Modules::General::Services::AdvertisingManager())
        ads->UnlockAd(AdModule::Interstitial, AdLockReason);
}

void RateUsFeedbackPopupScreen::Start() {
    currentRateStars = 0;
    animator = GetComponent<Engine::Animator>();
    for (const auto& star : starButtons) SetActive(star.fillStar, false);
    rateStateButton.SetUsable(false);
    // A text already in the template's field makes Send usable from the start.
    sendFeedbackStateButton.SetUsable(inputField && !inputField->text().empty());
}

// Can be tapped again to change the rating: index 2 lights three stars and stores 3, and a later
// tap on index 0 leaves one lit and stores 1.
void RateUsFeedbackPopupScreen::StarButton_OnClick(int index) {
    if (currentRateStars == 0) {
        for (const auto& star : starButtons) {
            if (star.bounceAnimator) star.bounceAnimator->SetEnabled(false);
        }
    }
    for (std::size_t i = 0; i < starButtons.size(); ++i)
        SetActive(starButtons[i].fillStar, static_cast<int>(i) <= index);
    currentRateStars = index + 1;
    rateStateButton.SetUsable(true);
}

void RateUsFeedbackPopupScreen::RateButton_OnClick() {
    // 3 stars fail this test and go on to the form; 4 pass and go to the store.
    if (currentRateStars > CountRateStarsToFeedback) {
        if (auto rateUs = Services::RateUs()) rateUs->RateApp();
        return;
    }
    if (animator) animator->SetTrigger(UiPopupRateUsFeedbackSwitchId);
    // Aimed at the popup: closing it first drops the call, which would otherwise reach a destroyed field.
    Engine::Ref<RateUsFeedbackPopupScreen> self(this);
    Modules::General::Scheduler::Instance()->CallMethodWithDelay(
        static_cast<const Engine::Object*>(this),
        [self] {
            if (self) self->ActivateInputField();
        },
        FieldActivationDelay, false);
}

void RateUsFeedbackPopupScreen::ActivateInputField() {
    if (!inputField) return;
    inputField->gameObject()->SetActive(true);
    inputField->ActivateInputField();
}

void RateUsFeedbackPopupScreen::OpenInStoreButton_OnClick() {
    if (auto rateUs = Services::RateUs()) rateUs->RateApp();
}

void RateUsFeedbackPopupScreen::SendFeedbackButton_OnClick() {
    // The text is read before closing, because closing destroys the field.
    if (auto rateUs = Services::RateUs()) rateUs->SendFeedback(inputField ? inputField->text() : std::string());
    ClosePopup();
}

void RateUsFeedbackPopupScreen::ClosePopupButton_OnClick() { ClosePopup(); }

void RateUsFeedbackPopupScreen::ClosePopup() {
    // A copy: hiding destroys this screen.
    auto screens = screenService;
    if (screens) screens->HideScreen(ScreenType::RateUs);
}

void RateUsFeedbackPopupScreen::OnApplicationEnteredBackground(bool enteredBackground) {
    // Entering the background is reported on the activity's thread: nothing here may act on it.
    if (enteredBackground) return;
    StartRoutine(CloseWhenRatedAtFrameEnd(Engine::Ref<RateUsFeedbackPopupScreen>(this), screenService));
}

void RateUsFeedbackPopupScreen::OnInputValueChanged(const std::string& text) {
    // Send follows the incoming text first; when that text is refused, SetText below raises the
    // change again and this line then sees the restored text.
    sendFeedbackStateButton.SetUsable(!text.empty());
    SetActive(caret, text.empty());
    if (!FeedbackValidator::IsInputValid(text)) {
        if (inputField) inputField->SetText(previousText);
        return;
    }
    // Reached by accepted text alone, so previousText is something the validator has passed, or
    // empty at first.
    previousText = text;
}

void RateUsFeedbackPopupScreen::OnInputSelected(const std::string&) {
    if (upContainerRoot) Move(upContainerRoot->position(), MoveContainerDuration);
}

void RateUsFeedbackPopupScreen::OnInputDeselected(const std::string&) {
    if (centerContainerRoot) Move(centerContainerRoot->position(), MoveContainerDuration);
}

void RateUsFeedbackPopupScreen::Move(Engine::Vector3 position, float duration) {
    if (moveTween.IsActive()) {
        // A move turned round 0.2 s after it began takes 0.2 s back, not the full 0.5.
        moveTween.ChangeEndValue(position, moveTween.Elapsed(), true);
        return;
    }
    if (!containerRoot) return;
    Engine::Ref<RateUsFeedbackPopupScreen> self(this);
    moveTween = Engine::TransformTweens::Move(containerRoot, position, duration).OnComplete([self] {
        if (self) self->moveTween = {};
    });
}
