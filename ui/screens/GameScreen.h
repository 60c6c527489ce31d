// The in-level HUD over the cup while the player pours: level number and ordered picture, the progress bar, one
// button per liquid when there are several, reset and done buttons (done once the drawing is good enough, pulsing
// when it is complete), an idle hint that alternates with the bottom buttons, and the key counter.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/crosspromo/InGameVideoViewController.h"
#include "core/events/Event.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/LiquidType.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/KeysReceiveController.h"
#include "ui/screens/LiquidButtonsController.h"

class CoffeeSurfaceController;

class GameScreen : public BaseScreen {
public:
    static constexpr const char* LevelText = "LEVEL {0}";
    static constexpr float StartProgressShare = 0.2f;  // of the fill's full right offset, shown at zero progress
    static constexpr float XpromoHideDelay = 0.1f;     // seconds after the first touch
    static constexpr float PulseScale = 1.2f;
    static constexpr float PulseHalfPeriod = 0.5f;  // seconds each way

    // Set in the template.
    Engine::Ref<Engine::UI::Image> pictureCoffeeImage;
    Engine::Ref<Engine::UI::Image> coffeeImageBack;
    Engine::Ref<Engine::GameObject> previewImageRoot;
    Engine::Ref<LiquidButtonsController> buttonsController;
    Engine::Ref<Engine::GameObject> buttonsBack;
    Engine::Ref<Engine::GameObject> bottomButtonsRoot;
    Engine::Ref<CrossPromo::InGameVideoViewController> inGameVideoView;
    Engine::Ref<Engine::UI::Button> resetButton;
    Engine::Ref<Engine::UI::Button> doneButton;
    Engine::Ref<Engine::UI::Button> settingsButton;
    Engine::Ref<Engine::UI::Text> levelText;
    Engine::Ref<Engine::Transform> doneAnimationRoot;
    Engine::Ref<Engine::Transform> sideRoot;
    Engine::Ref<Engine::Transform> centerRoot;
    Engine::Ref<Engine::GameObject> tutorialRoot;
    Engine::Ref<Engine::Transform> perfectRoot;
    Engine::Ref<Engine::RectTransform> fillImage;
    Engine::Ref<Engine::UI::Text> previousLevelNumber;
    Engine::Ref<Engine::UI::Text> nextLevelNumber;
    float showDelayTime = 15.0f;  // seconds without a touch before the hint shows again

    // Prepares the screen for the drawing stage with the level's liquids and the one in use: the buttons, the done
    // button's place (beside the row with two or more liquids, else in the centre), whether the bottom buttons may
    // show (finger and follow moves only), the hint shown, the bottom and done buttons hidden.
    void Initialize(const std::vector<LiquidType>& availableLiquids, LiquidType current);
    // Rebuilds the liquid buttons: one per liquid with the coffee service's liquid selected; none for one liquid.
    void RefreshButtons(const std::vector<LiquidType>& availableLiquids);
    void SetActiveButton(LiquidType liquid);
    // The key counter on the screen's object.
    Engine::Ref<KeysReceiveController> KeyReceive() const { return keyReceive; }

    // The buttons. Reset and a liquid first ask for their interstitial ("InGameRestart", "color_switch") and go on
    // from its answer, whatever it is; settings does nothing.
    void DoneButton_OnClick();
    void ResetButton_OnClick();
    void SettingsButton_OnClick() {}
    // Goes on from the answer to the interstitial of the placement, whatever it is; at once without an ad manager.
    static void AfterInterstitial(const std::string& placement, std::function<void()> then);
    // The liquid's button was tapped: selected, and the coffee service switches to it with a sound when it differs.
    void OnLiquidButtonPressed(LiquidType liquid);

    bool IsShownDoneButton() const { return isShownDoneButton; }
    bool IsPulsingDoneButton() const { return isPulsingDoneButton; }
    bool IsXpromoHidden() const { return isXpromoHidden; }
    bool AreButtonsAvailableOnLevel() const { return areButtonsAvailableOnLevel; }
    float IdleSeconds() const { return counter; }
    float StartProgressImageRightMargine() const { return startProgressImageRightMargine; }
    float TargetProgressImageRightMargine() const { return targetProgressImageRightMargine; }

    // The template at the screen path of Game, with the liquid button's and the match-finish prompt's, registered
    // under their paths.
    static Engine::Ref<Engine::GameObject> BuildTemplate();
    static void RegisterTemplate();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void UpdateCoffeeImage();
    void HandleProgressChanged(float progress);
    // Shows the done button once the progress is enough (then it stays until a reset) and pulses it at full.
    void RefreshDoneButton();
    void SetPulsing(bool pulsing);
    void HandleTouch();
    void HandleIdle(float deltaTime);

    Engine::Ref<KeysReceiveController> keyReceive;
    float counter = 0.0f;
    bool areButtonsAvailableOnLevel = true;
    bool isShownDoneButton = false;
    bool isXpromoHidden = false;
    float targetProgressImageRightMargine = 0.0f;
    float startProgressImageRightMargine = 0.0f;
    bool isPulsingDoneButton = false;
    Engine::Sequence pulseSequence;
    Core::SubscriptionToken resetToken;
    Core::SubscriptionToken doneToken;
    Core::SubscriptionToken settingsToken;
    Core::ScopedSubscription progressSubscription;
    Core::ScopedSubscription maskFilledSubscription;
    Core::ScopedSubscription previewSubscription;
};
