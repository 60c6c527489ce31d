// The single chest: one chest holding the level's gift, opened for free or for a rewarded video, with a hint
// bubble the first time ever. It closes through the screen stack and changes no game state.
#pragma once

#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/progress/CollectionsData.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/Safe.h"

class SingleChestScreen : public BaseScreen {
public:
    static constexpr const char* VideoPlacement = "single_chest";
    static constexpr const char* BubbleShownKey = "ShowBubbleIconFirstTime";
    static constexpr float OpenDelay = 1.0f;  // seconds from the opening to the reward

    // Set on the template.
    std::vector<Engine::Ref<Engine::GameObject>> _openEffects;  // replayed when the chest opens
    Engine::Ref<Engine::Transform> _shine;
    Engine::Ref<Engine::TweenAnimation> _shineAnimation;
    Engine::Ref<Engine::UI::Button> _openForAd;
    Engine::Ref<Engine::UI::Button> _freeOpenButton;
    Engine::Ref<Engine::UI::Button> _noThanks;
    Engine::Ref<Engine::CanvasGroup> _noThanksGroup;
    Engine::Ref<Engine::Transform> noInternetRoot;
    Engine::Ref<Engine::GameObject> _askPanel;
    Engine::Ref<Engine::GameObject> _rewardPanel;
    Engine::Ref<Engine::UI::Button> _get;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::TweenAnimation> _iconIdleAnimation;
    Engine::Ref<Safe> _safe;
    Engine::Ref<Engine::GameObject> bubblePlate;
    Engine::Ref<Engine::UI::Image> bubbleIcon;
    float _noThanksDelay = 1.0f;         // seconds
    float _noThanksFadeDuration = 0.3f;  // seconds
    Engine::AnimationCurve _shineScaleCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float _shineScaleDuration = 0.4f;  // seconds
    float _shineScaleDelay = 0.3f;     // seconds
    Engine::AnimationCurve _iconJumpCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float _iconFirstJumpOffset = 100.0f;
    float _iconSecondJumpOffset = 50.0f;
    float _iconFirstJumpDuration = 0.4f;
    float _iconSecondJumpDuration = 0.4f;
    float _iconJumpDelay = 0.1f;
    float _iconScaleDuration = 0.1f;

    // The level's gift, when it has one, and the buttons of a free or a video chest.
    void Init(bool isFree);
    void OpenChest();
    // The video is asked of the ad manager directly; anything but Success closes the screen.
    void VideoButton_OnClick();
    void ReceivePrizeAndClose();
    void NoThanksButtonAppearance();
    // Once per installation: the key is stored the first time.
    void ShowBubbleIconFirstTime();

    CollectionsData::GiftType PrizeType() const { return _prizeType; }
    Engine::Ref<Engine::Sprite> Prize() const { return _prize; }

    // The template at the screen path of SingleChest, and its registration.
    static Engine::Ref<Engine::GameObject> BuildTemplate();
    static void RegisterTemplate();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Reveal();
    void HideThroughTheStack();

    CollectionsData::GiftType _prizeType = CollectionsData::GiftType::None;
    Engine::Ref<Engine::Sprite> _prize;
    bool opening = false;
};
