// The HUD's set-up, its per-frame touch and idle rule, the progress bar and the done button, and its buttons.
#include "ui/screens/GameScreen.h"

#include <algorithm>

#include "core/text/Format.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "framework/scheduling/Scheduler.h"
#include "game/flow/Data.h"
#include "game/flow/GameManager.h"
#include "game/flow/InterstitialStep.h"
#include "game/flow/Services.h"
#include "gameplay/CoffeeService.h"
#include "gameplay/CoffeeSurfaceController.h"
#include "gameplay/CoffeeSurfaceFillMaskHandler.h"
#include "ui/screens/HudTemplates.h"

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

template <class T>
void SetActive(const Engine::Ref<T>& component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

PitcherMoveType MovementType() {
    PitcherMoveType type = PitcherMoveType::None;
    if (auto ua = Services::Ua(); ua && ua->TryGetPitcherMovementType(type)) return type;
    auto pitchers = Data::Pitchers();
    return pitchers ? pitchers->DefaultPitcherMovement() : PitcherMoveType::FingerMove;
}

}  // namespace

void GameScreen::Awake() {
    auto player = Services::PlayerData();
    const int index = player ? player->CurrentLevelIndex() : 0;
    if (levelText) levelText->SetText(Core::Format(LevelText, index + 1));
    UpdateCoffeeImage();
    auto level = Services::Level();
    auto info = level ? level->CurrentLevelInfo() : nullptr;
    SetActive(previewImageRoot, !(info && info->isBonus));
    keyReceive = gameObject()->GetComponent<KeysReceiveController>();
    if (keyReceive) keyReceive->Initialize();
    if (fillImage) {
        targetProgressImageRightMargine = fillImage->offsetMax().x;
        startProgressImageRightMargine = targetProgressImageRightMargine * StartProgressShare;
        fillImage->SetOffsetMax(Engine::Vector2(startProgressImageRightMargine, fillImage->offsetMax().y));
    }
    if (previousLevelNumber) previousLevelNumber->SetText(Core::TextOf(index + 1));
    if (nextLevelNumber) nextLevelNumber->SetText(Core::TextOf(index + 2));
}

void GameScreen::UpdateCoffeeImage() {
    auto coffee = Services::Coffee();
    if (pictureCoffeeImage && coffee) pictureCoffeeImage->SetSprite(coffee->CachedCurrentPreviewCup());
    auto level = Services::Level();
    auto themes = Data::Themes();
    if (coffeeImageBack && level && themes) {
        if (auto theme = themes->GetThemeInfoByType(level->CurrentThemeType())) {
            coffeeImageBack->SetColor(theme->backgroundColor);
        }
    }
}

void GameScreen::Initialize(const std::vector<LiquidType>& availableLiquids, LiquidType current) {
    RefreshButtons(availableLiquids);
    const bool several = availableLiquids.size() > 1;
    if (doneButton) {
        auto place = several ? sideRoot : centerRoot;
        auto done = doneButton->transform();
        if (place) done->SetParent(place, false);
        done->SetLocalPosition(Engine::Vector3::zero);
        done->SetLocalRotation(Engine::Quaternion::identity);
        done->SetLocalScale(Engine::Vector3::one);
    }
    SetActive(buttonsBack, several);
    const PitcherMoveType movement = MovementType();
    areButtonsAvailableOnLevel = movement == PitcherMoveType::FingerMove || movement == PitcherMoveType::FollowMove;
    SetActive(tutorialRoot, true);
    SetActive(bottomButtonsRoot, false);
    SetActive(doneButton, false);
    SetActiveButton(current);
    RefreshDoneButton();
}

void GameScreen::RefreshButtons(const std::vector<LiquidType>& availableLiquids) {
    if (!buttonsController) return;
    buttonsController->ClearButtons();
    if (availableLiquids.size() < 2) return;
    Engine::Ref<GameScreen> self(this);
    buttonsController->InitializeButtons(availableLiquids, [self](LiquidType liquid) {
        if (self) self->OnLiquidButtonPressed(liquid);
    });
    if (auto coffee = Services::Coffee()) buttonsController->RefreshButtonsSelectedState(coffee->CurrentLiquidType());
}

void GameScreen::SetActiveButton(LiquidType liquid) {
    if (buttonsController) buttonsController->RefreshButtonsSelectedState(liquid);
}

// ---- Each frame.

void GameScreen::Update() {
    auto manager = GameManager::InstanceIfExist();
    if (!manager || manager->CurrentGameStateType() != GameStateType::CoffeeDraw) return;
    if (Engine::Input::GetMouseButton(0)) {
        HandleTouch();
    } else {
        HandleIdle(Engine::Time::deltaTime());
    }
}

void GameScreen::HandleTouch() {
    SetActive(tutorialRoot, false);
    SetActive(bottomButtonsRoot, areButtonsAvailableOnLevel);
    counter = 0.0f;
    if (isXpromoHidden) return;
    isXpromoHidden = true;
    // A scheduler call targeted at this screen: it dies with the screen, so it never reaches a destroyed window.
    Engine::Ref<GameScreen> self(this);
    Modules::General::Scheduler::Instance()->CallMethodWithDelay(
        this,
        [self] {
            if (self && self->inGameVideoView) self->inGameVideoView->gameObject()->SetActive(false);
        },
        XpromoHideDelay, true);
}

void GameScreen::HandleIdle(float deltaTime) {
    counter += deltaTime;
    if (counter < showDelayTime) return;
    SetActive(tutorialRoot, true);
    SetActive(bottomButtonsRoot, false);
}

// ---- Progress and the done button.

void GameScreen::HandleProgressChanged(float progress) {
    RefreshDoneButton();
    if (!fillImage) return;
    auto surface = Data::CoffeeSurface();
    const float multiplier = surface ? surface->ProgressMultiplier() : 1.0f;
    const float low = std::min(startProgressImageRightMargine, targetProgressImageRightMargine);
    const float high = std::max(startProgressImageRightMargine, targetProgressImageRightMargine);
    const float offset =
        std::clamp(startProgressImageRightMargine +
                       (targetProgressImageRightMargine - startProgressImageRightMargine) * progress * multiplier,
                   low, high);
    fillImage->SetOffsetMax(Engine::Vector2(offset, fillImage->offsetMax().y));
}

void GameScreen::RefreshDoneButton() {
    auto coffee = Services::Coffee();
    auto controller = coffee ? coffee->CoffeeSurfaceController() : nullptr;
    const float progress = controller ? controller->AccumulatedProgress() : 0.0f;
    auto surface = Data::CoffeeSurface();
    const float enough = surface ? surface->EnoughProgress() : 0.5f;
    if ((progress > enough || Engine::Mathf::Approximately(progress, enough)) && !isShownDoneButton) {
        SetActive(doneButton, true);
        isShownDoneButton = true;
    }
    SetPulsing(Engine::Mathf::Approximately(std::clamp(progress, 0.0f, 1.0f), 1.0f));
}

void GameScreen::SetPulsing(bool pulsing) {
    if (pulsing == isPulsingDoneButton) return;
    isPulsingDoneButton = pulsing;
    if (!doneAnimationRoot) return;
    Engine::TweenManager::KillByTarget(doneAnimationRoot);
    pulseSequence.Kill();
    doneAnimationRoot->SetLocalScale(Engine::Vector3::one);
    if (!pulsing) return;
    pulseSequence = Engine::Sequence::Create();
    pulseSequence
        .Append(Engine::TransformTweens::Scale(doneAnimationRoot, PulseScale, PulseHalfPeriod)
                    .SetEase(Engine::Ease::Linear))
        .Append(Engine::TransformTweens::Scale(doneAnimationRoot, 1.0f, PulseHalfPeriod).SetEase(Engine::Ease::Linear))
        .SetLoops(-1)
        .SetTarget(doneAnimationRoot);
}

// ---- Buttons.

void GameScreen::AfterInterstitial(const std::string& placement, std::function<void()> then) {
    ::AfterInterstitial(placement, std::move(then));
}

void GameScreen::DoneButton_OnClick() {
    if (auto level = Services::Level()) level->NextLevelStage();
}

void GameScreen::ResetButton_OnClick() {
    Engine::Ref<GameScreen> self(this);
    AfterInterstitial("InGameRestart", [self] {
        if (!self) return;
        self->isShownDoneButton = false;
        SetActive(self->doneButton, false);
        auto coffee = Services::Coffee();
        if (!coffee) return;
        coffee->ResetActiveLevelProgress();
        self->SetActiveButton(coffee->CurrentLiquidType());
    });
}

void GameScreen::OnLiquidButtonPressed(LiquidType liquid) {
    Engine::Ref<GameScreen> self(this);
    AfterInterstitial("color_switch", [self, liquid] {
        if (!self) return;
        self->SetActiveButton(liquid);
        auto coffee = Services::Coffee();
        if (!coffee || coffee->CurrentLiquidType() == liquid) return;
        coffee->SetCurrentLiquidType(liquid);
        if (auto sound = Services::Sound()) sound->PlaySound("liquid_switch");
    });
}

// ---- Lifecycle.

void GameScreen::OnEnable() {
    if (resetButton) resetToken = resetButton->onClick().AddListener([this] { ResetButton_OnClick(); });
    if (doneButton) doneToken = doneButton->onClick().AddListener([this] { DoneButton_OnClick(); });
    if (settingsButton) settingsToken = settingsButton->onClick().AddListener([this] { SettingsButton_OnClick(); });
    progressSubscription = CoffeeSurfaceController::OnProgressChanged.SubscribeScoped(
        [this](CoffeeSurfaceController&, float progress) { HandleProgressChanged(progress); });
    maskFilledSubscription = CoffeeSurfaceFillMaskHandler::OnMaskFilled.SubscribeScoped([this] {
        if (auto messages = Services::FloatingMessage()) {
            messages->ShowMessage(FloatingMessageService::Type::Perfect, perfectRoot, Engine::Vector2(0.0f, 0.5f));
        }
    });
    if (auto coffee = Services::Coffee()) {
        previewSubscription =
            coffee->OnPreviewPictureChanged.SubscribeScoped([this](CoffeeService&) { UpdateCoffeeImage(); });
    }
}

void GameScreen::OnDisable() {
    if (resetButton) resetButton->onClick().RemoveListener(resetToken);
    if (doneButton) doneButton->onClick().RemoveListener(doneToken);
    if (settingsButton) settingsButton->onClick().RemoveListener(settingsToken);
    progressSubscription.Reset();
    maskFilledSubscription.Reset();
    previewSubscription.Reset();
}

void GameScreen::OnDestroy() {
    if (auto scheduler = Modules::General::Scheduler::InstanceIfExist()) scheduler->UnscheduleAllMethodForTarget(this);
    pulseSequence.Kill();
    if (doneAnimationRoot) Engine::TweenManager::KillByTarget(doneAnimationRoot);
}

Engine::Ref<Engine::GameObject> GameScreen::BuildTemplate() { return HudTemplates::BuildGameScreen(); }

void GameScreen::RegisterTemplate() { HudTemplates::Register(); }
