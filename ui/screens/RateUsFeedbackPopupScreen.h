// The rate-us popup: a star rating that sends four or five stars to the store page and turns fewer into a
// feedback form; interstitials stay locked while it is open.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/events/Event.h"
#include "engine/animation/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "ui/screens/BaseScreen.h"

class ScreenService;

class RateUsFeedbackPopupScreen : public BaseScreen {
public:
    struct StarButton {
        Engine::Ref<Engine::UI::Button> button;
        Engine::Ref<Engine::Animator> bounceAnimator;  // bounces the star while nothing is chosen
        Engine::Ref<Engine::GameObject> fillStar;
    };
    struct StateButton {
        Engine::Ref<Engine::UI::Button> activeButton;
        Engine::Ref<Engine::GameObject> inactiveButton;  // the greyed look
        // Shows exactly one of the two looks.
        void SetUsable(bool usable) const;
        bool IsUsable() const;
    };

    static constexpr float MoveContainerDuration = 0.5f;  // s
    static constexpr int CountRateStarsToFeedback = 3;    // this many stars or fewer ask for feedback
    static constexpr float FieldActivationDelay = 0.5f;   // s after the switch to the form
    static constexpr const char* AdLockReason = "RateUsFeedback";
    static constexpr const char* FeedbackSwitchTrigger = "UiPopupRateUsFeedbackSwitch";
    const int UiPopupRateUsFeedbackSwitchId = Engine::Animator::StringToHash(FeedbackSwitchTrigger);

    // Set on the template.
    std::vector<StarButton> starButtons;  // in rating order
    StateButton rateStateButton;
    StateButton sendFeedbackStateButton;
    Engine::Ref<Engine::UI::Button> closePopupButton;
    Engine::Ref<Engine::UI::Button> nextStateButton;
    Engine::Ref<Engine::UI::Button> openInStoreButton;
    Engine::Ref<Engine::UI::InputField> inputField;
    Engine::Ref<Engine::GameObject> caret;  // shown while the field is empty
    Engine::Ref<Engine::Transform> containerRoot;
    Engine::Ref<Engine::Transform> centerContainerRoot;
    Engine::Ref<Engine::Transform> upContainerRoot;  // where the body rests while the keyboard is open

    // True shows the star body and the close button and hides the way on; false the reverse.
    void SetRateState(bool showWholePopup);
    bool IsRateState() const { return isRateState; }
    int CurrentRateStars() const { return currentRateStars; }  // 0 before any choice

    // Fills the stars up to index (0-based); the first choice stops every star's bounce for good.
    void StarButton_OnClick(int index);
    // More than CountRateStarsToFeedback stars rate in the store (the popup stays); else the form replaces the
    // stars and its field is focused FieldActivationDelay later, unless the popup has closed by then.
    void RateButton_OnClick();
    void OpenInStoreButton_OnClick();
    // Marks the player as rated (the text goes nowhere else) and closes.
    void SendFeedbackButton_OnClick();
    void ClosePopupButton_OnClick();

    // Back from the background: at the end of the frame the popup closes when the player has rated.
    void OnApplicationEnteredBackground(bool enteredBackground);

    // The popup's template under its screen path.
    static Engine::Ref<Engine::GameObject> BuildTemplate();
    static void RegisterTemplate();

protected:
    void OnEnable() override;
    void Start() override;
    // Releases the interstitial lock; closing destroys the screen at once, so this runs before HideScreen returns.
    void OnDisable() override;

private:
    // A refused text puts the previous one back, which raises the change again with it.
    void OnInputValueChanged(const std::string& text);
    void OnInputSelected(const std::string& text);
    void OnInputDeselected(const std::string& text);
    // A running move is retargeted from where the body stands, over the time it has already run.
    void Move(Engine::Vector3 position, float duration);
    void ActivateInputField();
    void ClosePopup();
    void AddListener(const Engine::Ref<Engine::UI::Button>& button, Core::Delegate<void()> action);

    Engine::Ref<Engine::Animator> animator;
    Engine::Tweener<Engine::Vector3> moveTween;
    std::shared_ptr<ScreenService> screenService;
    int currentRateStars = 0;
    std::string previousText;
    bool isRateState = false;
    std::vector<std::pair<Engine::Ref<Engine::UI::Button>, Core::SubscriptionToken>> buttonListeners;
    std::vector<Core::SubscriptionToken> fieldListeners;  // value changed, selected, deselected
    Core::SubscriptionToken backgroundSubscription;
};
