// The pitcher's animation sequences, its swap scale and its idle sound.
#include "gameplay/PitcherAnimationController.h"

#include <string>

#include "core/errors/Exception.h"
#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "framework/scheduling/Scheduler.h"
#include "game/audio/SoundsKeys.h"
#include "game/flow/GameStateType.h"
#include "game/flow/Services.h"
#include "gameplay/CoffeeService.h"
#include "gameplay/GameplayState.h"
#include "gameplay/PitcherController.h"

using Engine::TransformTweens;
using Engine::Vector3;

// Runs one animation sequence at a time for a pitcher, plus a scale tween for swaps that can also
// run outside a sequence. SetAnimation accepts or refuses a request, completes the previous
// sequence and lets a helper fill the new one; CompleteAnimation then resets the state and calls
// back. The idle sound follows the same requests, sounding on the way in and pausing on the way
// out. Awake has to record the liquid's resting height before a colour change, because the dip is
// measured from it.
void PitcherAnimationController::Awake() {
    pitcherController = GetComponent<PitcherController>();
    if (milkLevelRoot) yPosLocalMilkPoint = milkLevelRoot->localPosition().y;
}

void PitcherAnimationController::OnDestroy() {
    animationSequence.Kill(true);
    replaceScaleTweener.Kill(true);
    if (idleSound) {
        if (auto sound = Services::Sound()) sound->StopSound(idleSound);
        // With the handle dropped, a later ChangeAudioState does nothing.
        idleSound = {};
    }
}

void PitcherAnimationController::SetAimVisible(bool visible) {
    if (auto coffee = Services::Coffee()) coffee->SetAimVisible(visible);
}

void PitcherAnimationController::PlaySound(std::string_view key) {
    if (auto sound = Services::Sound()) sound->PlaySound(std::string(key));
}

Engine::Sequence PitcherAnimationController::SetAnimation(AnimationType animationType,
                                                          std::function<void()> endAnimationCallback,
                                                          std::function<void()> changeColorCallback) {
    // A refusal returns an empty sequence before anything is touched: the running animation goes
    // on and neither callback is called.
    if (!GameStateExtensions::IsInGameState(GameplayState::Current())) return {};
    if (animationType == AnimationType::ChangeColor && currentAnimation == AnimationType::Appear) return {};
    // The type is checked before the running animation is completed, so a bad one, None included,
    // throws without disturbing it.
    switch (animationType) {
        case AnimationType::Appear:
        case AnimationType::Hide:
        case AnimationType::ChangeColor:
        case AnimationType::ReplaceShow:
        case AnimationType::ReplaceHide:
            break;
        default:
            throw Core::ArgumentOutOfRangeException(
                "animationType", "Actual value was " + std::to_string(static_cast<int>(animationType)) + ".");
    }

    // This has to come before the new state is set: completing the old sequence runs
    // CompleteAnimation, which clears currentAnimation, animationSequence and isAnimate.
    animationSequence.Kill(true);
    currentAnimation = animationType;
    Engine::Sequence sequence = Engine::Sequence::Create();
    animationSequence = sequence;
    isAnimate = true;
    // Listeners see the new type and isAnimate set, but the sequence has no steps yet.
    OnAnimate.Raise(*this);

    sequence.AppendCallback([] { SetAimVisible(false); });
    switch (animationType) {
        case AnimationType::Appear:
            AppendAppear(sequence);
            break;
        case AnimationType::Hide:
            AppendHide(sequence);
            break;
        case AnimationType::ChangeColor:
            AppendChangeColor(sequence, std::move(changeColorCallback));
            break;
        case AnimationType::ReplaceShow:
            sequence.Append(ReplaceAnimation(true));
            break;
        case AnimationType::ReplaceHide:
            sequence.Append(ReplaceAnimation(false));
            break;
        default:
            break;
    }
    Engine::Ref<PitcherAnimationController> self(this);
    sequence.OnComplete([self, end = std::move(endAnimationCallback)] {
        // The reference is tested because the sequence may end when the controller is gone.
        if (self) self->CompleteAnimation(end);
    });
    return sequence;
}

void PitcherAnimationController::CompleteAnimation(const std::function<void()>& endAnimationCallback) {
    currentAnimation = AnimationType::None;
    animationSequence = {};
    // The callback runs with the type already None but isAnimate still true, before listeners hear
    // of the end.
    if (endAnimationCallback) endAnimationCallback();
    isAnimate = false;
    OnAnimate.Raise(*this);
    // One scheduler step later, so a following animation of the same frame keeps the marker hidden.
    Modules::General::Scheduler::Instance()->CallMethodWithDelay(
        this, [] { SetAimVisible(true); }, 0.0f, false);
}

void PitcherAnimationController::AppendAppear(Engine::Sequence& sequence) {
    ChangeAudioState(true);
    if (animationRoot) {
        // The starting pose is set at once because the tweens run from the current values. By
        // default the pitcher grows from 0 to 1 while turning from -60 to 0 degrees in 0.45
        // seconds.
        animationRoot->SetLocalScale(Vector3::zero);
        animationRoot->SetLocalEulerAngles(Vector3(fromAngle, 0.0f, 0.0f));
        sequence.Append(TransformTweens::Scale(animationRoot, 1.0f, appearDuration).SetEase(appearEase));
        sequence.Join(TransformTweens::LocalRotate(animationRoot, Vector3::zero, appearDuration).SetEase(appearEase));
    }
    PlaySound(SoundsKeys::InstrumentRespawn);
}

// Appear in reverse: from full size and upright to scale 0 at toAngle. Without an animationRoot
// the sound still plays and the sequence holds just the aim callback.
void PitcherAnimationController::AppendHide(Engine::Sequence& sequence) {
    ChangeAudioState(false);
    if (animationRoot) {
        animationRoot->SetLocalScale(Vector3::one);
        animationRoot->SetLocalEulerAngles(Vector3::zero);
        sequence.Append(TransformTweens::Scale(animationRoot, 0.0f, hideDuration).SetEase(hideEase));
        sequence.Join(
            TransformTweens::LocalRotate(animationRoot, Vector3(toAngle, 0.0f, 0.0f), hideDuration).SetEase(hideEase));
    }
    PlaySound(SoundsKeys::InstrumentDestroy);
}

void PitcherAnimationController::AppendChangeColor(Engine::Sequence& sequence,
                                                   std::function<void()> changeColorCallback) {
    // The dip is a sequence of its own so that its steps follow one another while the spin joins
    // the whole of it. By default 0.3 seconds down and 0.3 up match the spin's 0.6.
    Engine::Sequence dip = Engine::Sequence::Create();
    if (milkLevelRoot) {
        // Measured from the recorded rest, not the current height, so repeated colour changes
        // don't sink the level further each time.
        dip.Append(
            TransformTweens::LocalMoveY(milkLevelRoot, yPosLocalMilkPoint - milkLevelDownOffsetY, hideMilkLevelDuration)
                .SetEase(hideMilkLevelEase));
    } else {
        // A wait of equal length keeps the colour switch at the same moment without a level to
        // move.
        dip.AppendInterval(hideMilkLevelDuration);
    }
    dip.AppendCallback([colour = std::move(changeColorCallback)] {
        if (colour) colour();
    });
    if (milkLevelRoot) {
        dip.Append(TransformTweens::LocalMoveY(milkLevelRoot, yPosLocalMilkPoint, showMilkLevelDuration)
                       .SetEase(showMilkLevelEase));
    } else {
        dip.AppendInterval(showMilkLevelDuration);
    }
    Engine::Ref<Engine::Transform> level = milkLevelRoot;
    const float rest = yPosLocalMilkPoint;
    // Puts the level exactly at rest, changing y alone. It captures copies, so it doesn't need the
    // controller.
    dip.OnComplete([level, rest] {
        if (!level) return;
        Vector3 position = level->localPosition();
        position.y = rest;
        level->SetLocalPosition(position);
    });
    sequence.Append(dip);
    if (rotationRoot) {
        // The direction is drawn at random. FastBeyond360 is needed for a full turn, since the
        // shortest way to 360 degrees is no turn at all.
        const float turn = Engine::Random::value() >= 0.5f ? -360.0f : 360.0f;
        sequence.Join(TransformTweens::LocalRotate(rotationRoot, Vector3(turn, 0.0f, 0.0f), changeColorDuration,
                                                   Engine::RotateMode::FastBeyond360)
                          .SetEase(changeColorRotationEase));
    }
}

Engine::Tweener<Vector3> PitcherAnimationController::ReplaceAnimation(bool isShow) {
    if (isShow) {
        ChangeAudioState(true);
        // The object must be active before it grows, or the scaling wouldn't be seen.
        gameObject()->SetActive(true);
    } else {
        ChangeAudioState(false);
    }
    isAnimate = true;
    // Kept in a field, not captured, because a reversed tween keeps its first completion callback,
    // which must read the latest side.
    replaceShowing = isShow;
    const float target = isShow ? 1.0f : 0.0f;
    if (replaceScaleTweener.IsActive()) {
        // Reversed 0.2 seconds in, the tween has 0.5 - 0.2 = 0.3 seconds left to reach the new
        // scale.
        replaceScaleTweener.ChangeEndValue(Vector3::one * target, ReplaceDuration - replaceScaleTweener.Elapsed(),
                                           true);
        return replaceScaleTweener;
    }
    // With nothing to scale, the end state is applied at once and an empty tweener returned.
    if (!rotationRoot) {
        isAnimate = false;
        gameObject()->SetActive(isShow);
        return {};
    }
    Engine::Ref<PitcherAnimationController> self(this);
    replaceScaleTweener = TransformTweens::Scale(rotationRoot, target, ReplaceDuration).SetEase(Engine::Ease::Linear);
    replaceScaleTweener.SetTarget(gameObject());
    replaceScaleTweener.OnComplete([self] {
        if (!self) return;
        self->replaceScaleTweener = {};
        self->isAnimate = false;
        self->gameObject()->SetActive(self->replaceShowing);
    });
    return replaceScaleTweener;
}

void PitcherAnimationController::SetReplaceState(bool isShow) { ReplaceAnimation(isShow).Complete(); }

void PitcherAnimationController::SetAudio(const std::string& idleSoundKey) {
    idleAudioKey = idleSoundKey;
    auto sound = Services::Sound();
    // Playing is what yields the handle, so the sound is started and paused at once, ready for
    // ChangeAudioState. An empty key leaves no handle.
    idleSound = sound && !idleSoundKey.empty() ? sound->PlaySound(idleSoundKey) : nullptr;
    if (idleSound) idleSound->Pause(false);
}

void PitcherAnimationController::ChangeAudioState(bool isActive) {
    if (!idleSound) return;
    if (isActive) {
        idleSound->Play(true);
    } else {
        idleSound->Pause(false);
    }
}
