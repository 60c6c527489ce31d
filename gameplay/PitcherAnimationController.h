// The pitcher's animations as tween sequences: Appear when the drawing starts, Hide when it leaves, ChangeColor
// when the poured liquid changes (the level inside sinks, the colour switches at its lowest, the pitcher spins
// once) and the two halves of a swap; its idle sound; and the aim marker hidden while it animates.
#pragma once

#include <functional>
#include <string>

#include "core/events/Event.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioSourceWrapper.h"
#include "gameplay/PitcherAnimationType.h"

class PitcherController;

class PitcherAnimationController : public Engine::SceneComponent {
public:
    using AnimationType = PitcherAnimationType;

    // Seconds of a swap's scale and jump.
    static constexpr float ReplaceDuration = 0.5f;

    PitcherAnimationController() = default;
    // Running sequences and a sound handle belong to one pitcher alone.
    PitcherAnimationController(const PitcherAnimationController&) = delete;

    // Raised when an animation is accepted (after CurrentAnimation is set) and again when it completes.
    Core::Event<PitcherAnimationController&> OnAnimate;

    // ---- Set on the template. Durations in seconds, angles in degrees about the local x axis.
    Engine::Ref<Engine::Transform> animationRoot;  // scales and turns in Appear and Hide; carries the model
    Engine::Ref<Engine::Transform> milkLevelRoot;  // the liquid level inside the pitcher
    Engine::Ease appearEase = Engine::Ease::OutBack;
    float appearDuration = 0.45f;
    float fromAngle = -60.0f;
    Engine::Ease hideEase = Engine::Ease::InBack;
    float hideDuration = 0.35f;
    float toAngle = 60.0f;
    Engine::Ref<Engine::Transform> rotationRoot;  // spins in ChangeColor, scales in a swap
    Engine::Ease changeColorRotationEase = Engine::Ease::InOutCubic;
    float changeColorDuration = 0.6f;
    Engine::Ease hideMilkLevelEase = Engine::Ease::InSine;
    float hideMilkLevelDuration = 0.3f;
    Engine::Ease showMilkLevelEase = Engine::Ease::OutSine;
    float showMilkLevelDuration = 0.3f;
    float milkLevelDownOffsetY = 0.8f;

    // The animation's sequence, or none when refused: outside the drawing, twist and decoration states, and
    // ChangeColor while Appear plays. A running animation completes first (its end callback runs). The colour
    // callback runs at the bottom of ChangeColor's dip. A type that is not one of the five throws
    // ArgumentOutOfRangeException("animationType").
    Engine::Sequence SetAnimation(AnimationType animationType, std::function<void()> endAnimationCallback,
                                  std::function<void()> changeColorCallback);
    // The swap's scale of rotationRoot to 1 (showing, the pitcher activated first) or 0 over ReplaceDuration,
    // linear; at its end the pitcher is active exactly when showing. A running one is turned to the new scale
    // for the rest of its time and returned.
    Engine::Tweener<Engine::Vector3> ReplaceAnimation(bool isShow);
    // ReplaceAnimation completed at once.
    void SetReplaceState(bool isShow);
    // Starts the idle sound (when the key is a sound) and pauses it with a fade. Called once by the pitcher.
    void SetAudio(const std::string& idleSoundKey);
    // Plays the idle sound at once, or pauses it with its fade; nothing without a sound.
    void ChangeAudioState(bool isActive);

    AnimationType CurrentAnimation() const { return currentAnimation; }
    void SetCurrentAnimation(AnimationType value) { currentAnimation = value; }
    bool IsAnimate() const { return isAnimate; }
    Engine::Ref<Engine::Transform> AnimationRoot() const { return animationRoot; }
    Engine::Sequence AnimationSequence() const { return animationSequence; }
    Engine::Tweener<Engine::Vector3> ReplaceScaleTweener() const { return replaceScaleTweener; }

protected:
    // The pitcher controller of the same object and the liquid level's resting height.
    void Awake() override;
    // Completes the running animation and swap scale, and stops the idle sound.
    void OnDestroy() override;

private:
    void AppendAppear(Engine::Sequence& sequence);
    void AppendHide(Engine::Sequence& sequence);
    void AppendChangeColor(Engine::Sequence& sequence, std::function<void()> changeColorCallback);
    void CompleteAnimation(const std::function<void()>& endAnimationCallback);
    static void SetAimVisible(bool visible);
    static void PlaySound(std::string_view key);

    Engine::Ref<PitcherController> pitcherController;
    Engine::Sequence animationSequence;
    Engine::Tweener<Engine::Vector3> replaceScaleTweener;
    bool replaceShowing = false;  // the side the running swap scale ends on
    bool isAnimate = false;
    float yPosLocalMilkPoint = 0.0f;
    std::string idleAudioKey;
    Engine::Ref<AudioSourceWrapper> idleSound;
    AnimationType currentAnimation = AnimationType::None;
};
