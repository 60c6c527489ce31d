// A customer's walks, reaction, take-away and exit as tagged sequences.
#include "game/cafe/characters/Character.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/cafe/CafeRoots.h"
#include "game/cafe/characters/CharacterCupHandOver.h"
#include "game/cafe/characters/LoadedCharactersData.h"
#include "game/flow/Data.h"
#include "game/flow/Services.h"

using Engine::Sequence;
using Engine::TransformTweens;
using Engine::Vector3;

namespace {

// Builds a customer's visit from tween sequences whose callbacks set the animation states. Move
// and GoToExit return walks; TakeCup plays the reaction, and its completion builds the exit, which
// hands over the cup and lets AppendLeaving walk or shrink the customer away before destroying it.
// Callbacks keep a Ref to the character and test it, since the object may be gone when they run.
// Initialize has to come first, because the reactions take their sounds from the info it stores.
Engine::PathTween WalkAlong(const Engine::Ref<Engine::Transform>& transform, std::vector<Vector3> points,
                            float duration) {
    auto walk = TransformTweens::Path(transform, std::move(points), duration, Engine::PathType::CatmullRom,
                                      Engine::PathMode::Full3D, 10);
    // Linear easing keeps the pace even, so a duration worked out as distance over speed holds
    // along the whole path.
    walk.SetEase(Engine::Ease::Linear).SetLookAt(0.01f);
    return walk;
}

}  // namespace

void Character::Initialize(::CharacterType type) {
    // The lookup runs before any field is written, so a kind without sounds throws and leaves the
    // character as it was.
    info = LoadedCharactersData().GetCharacterSoundInfo(type);
    if (characterAnimationController) characterAnimationController->Initialize(info);
    characterType = type;
    if (exitType == ExitType::None) exitType = ExitType::TakeCupAndGo;
}

void Character::SetCharacterState(StateType stateType) {
    lastState = stateType;
    if (characterAnimationController) characterAnimationController->RunAnimation(stateType);
}

float Character::GetDurationState(StateType stateType) const {
    // A customer without a controller gets 0, which turns the waits built on this into empty
    // intervals instead of stopping the sequence.
    return characterAnimationController ? characterAnimationController->GetDurationClip(stateType) : 0.0f;
}

Sequence Character::Move(float moveDuration, bool isRotateToCafeBar, const std::vector<Vector3>& movePoints) {
    Engine::Ref<Character> self(this);
    auto sequence = Sequence::Create();
    sequence.SetId(std::string(MoveSequenceId));
    // The state is set from inside the sequence, so the walk animation starts when the movement
    // does, even if the sequence is built early or nested in another.
    sequence.AppendCallback([self] {
        if (self) self->SetCharacterState(StateType::Walk);
    });
    sequence.Append(WalkAlong(transform(), movePoints, moveDuration));
    if (isRotateToCafeBar) sequence.Append(TransformTweens::Rotate(transform(), Vector3(0.0f, 90.0f, 0.0f), 0.1f));
    sequence.OnComplete([self] {
        if (self) self->SetCharacterState(StateType::Idle);
    });
    return sequence;
}

Sequence Character::GoToExit(Vector3 movePoint, StateType walkStateType) {
    Engine::Ref<Character> self(this);
    // Worked out when the sequence is built, not when it plays: 6 units at a speed of 2 take 3
    // seconds, so the customer should not move in between.
    const float duration =
        Vector3::Distance(transform()->position(), movePoint) / LoadedCharactersData().MoveCharacterSpeed();
    auto sequence = Sequence::Create();
    sequence.SetId(std::string(MoveSequenceId));
    sequence.AppendCallback([self, walkStateType] {
        if (self) self->SetCharacterState(walkStateType);
    });
    sequence.Append(TransformTweens::LookAt(transform(), movePoint, 0.1f, Engine::AxisConstraint::Y));
    auto walk = WalkAlong(transform(), {movePoint}, duration);
    // Idle hangs on the path tween, which leaves the completion callback of the returned sequence
    // free for the caller.
    walk.OnComplete([self] {
        if (self) self->SetCharacterState(StateType::Idle);
    });
    sequence.Append(walk);
    return sequence;
}

// The sound key is a pointer into info, so it must not outlive this character or a new Initialize.
Character::Reaction Character::ReactionOn(int countStars) const {
    if (countStars == 3) return {StateType::Clapping, &info.ThreeStarsSoundKey};
    if (countStars == 2) return {StateType::Thanks, &info.TwoStarsSoundKey};
    return {StateType::Bow, &info.OneStarSoundKey};
}

Sequence Character::TakeCup(int countStars, std::function<void()> startGoingCallback,
                            std::function<void()> completeCallback) {
    const Reaction reaction = ReactionOn(countStars);
    // Copied because the callback below runs later, when the character that owns the key may be
    // gone.
    const std::string soundKey = *reaction.soundKey;
    if (auto messages = Services::FloatingMessage()) {
        messages->ShowMessage(FloatingMessagesData::Type::CharacterResult, Engine::Vector2(0.5f, 0.75f),
                              Engine::Vector2::zero);
    }
    Engine::Ref<Character> self(this);
    // Shared by both callbacks: the first stores the playing sound, the last stops it. It stays
    // empty when there was no key or no sound service.
    auto sound = std::make_shared<Engine::Ref<AudioSourceWrapper>>();
    emotionSequence = Sequence::Create();
    emotionSequence.SetId(std::string(EmotionSequenceId));
    emotionSequence.AppendCallback([self, sound, soundKey, state = reaction.state] {
        if (!soundKey.empty()) {
            if (auto service = Services::Sound()) *sound = service->PlaySound(soundKey);
        }
        if (self) self->SetCharacterState(state);
    });
    emotionSequence.AppendInterval(GetDurationState(reaction.state));
    emotionSequence.OnComplete(
        [self, sound, start = std::move(startGoingCallback), complete = std::move(completeCallback)]() mutable {
            // The sound is stopped before the check on the character, so it ends even if the
            // customer has been destroyed. In that case neither of the caller's callbacks runs.
            if (*sound) {
                if (auto service = Services::Sound()) service->StopSound(*sound);
            }
            if (!self) return;
            self->BuildExit(std::move(complete));
            if (start) start();
        });
    return emotionSequence;
}

Sequence Character::BuildExit(std::function<void()> completeCallback) {
    const float takeDuration = GetDurationState(StateType::TakeCup);
    // Keeps the cup's start within the clip. With a 1 s clip and a setting of 0.4 the waits are
    // 0.4 and 0.6 s around the hand-over; a setting of 1.5 is cut to 1, leaving 0 for the second.
    const float untilCup = std::min(takeDuration, takeAnimationSecondsToTakeCup);
    Engine::Ref<Character> self(this);
    auto exit = Sequence::Create();
    exit.SetId(std::string(ExitSequenceId));
    exit.AppendCallback([self] {
        if (self) self->SetCharacterState(StateType::TakeCup);
    });
    exit.AppendInterval(untilCup);
    exit.Append(CharacterCupHandOver::MoveCupToHand(handCupRoot));
    exit.AppendInterval(takeDuration - untilCup);
    AppendLeaving(exit);
    exit.OnComplete(std::move(completeCallback));
    return exit;
}

void Character::AppendLeaving(Sequence& exit) {
    Engine::Ref<Character> self(this);
    auto destroySelf = [self] {
        if (self) Engine::Object::Destroy(self->gameObject());
    };
    if (exitType == ExitType::ScaleAndEffect) {
        // Only the first Exit entry is used; without one the shrink's own duration serves as the
        // wait.
        auto effect = std::find_if(effects.begin(), effects.end(), [](const CharacterEffect& entry) {
            return entry.type == CharacterEffectType::Exit;
        });
        float wait = scaleDownDuration;
        if (effect != effects.end()) {
            wait = effect->duration;
            exit.AppendCallback([particle = effect->particle] {
                if (particle) particle->Play();
            });
        }
        if (meshRoot)
            exit.Append(TransformTweens::Scale(meshRoot, 0.0f, scaleDownDuration));
        else
            exit.AppendInterval(scaleDownDuration);
        // This wait follows the shrink: a 0.3 s shrink with a 1 s effect destroys the object 1.3 s
        // after leaving begins.
        exit.AppendInterval(std::max(wait, scaleDownDuration));
        exit.AppendCallback(destroySelf);
        return;
    }
    auto exitRoot = CafeRoots::CharacterExitRoot();
    if (!exitRoot) Engine::Debug::LogWarning("[Character]: the café has no exit; the customer leaves where it stands.");
    // Without an exit the target is the customer's own position, so the walk has zero length but
    // the sequence still reaches the destroy step.
    auto walk = GoToExit(exitRoot ? exitRoot->position() : transform()->position(), StateType::WalkWithCup);
    // A callback already set on the walk is fetched first and called before the object is
    // destroyed, so replacing it loses nothing.
    walk.OnComplete([idle = walk.CompleteCallback(), destroySelf] {
        if (idle) idle();
        destroySelf();
    });
    exit.Append(walk);
}

void Character::SkipWalk() { Engine::TweenManager::KillById(MoveSequenceId, true); }

void Character::SkipEmotion() { Engine::TweenManager::KillById(EmotionSequenceId, true); }

void Character::SkipEmotionAndTakeCup() {
    // The order matters: completing a reaction builds its exit, and the next call then finds that
    // exit and completes it too. The other way round, the new exit would keep playing.
    Engine::TweenManager::KillById(EmotionSequenceId, true);
    Engine::TweenManager::CompleteById(ExitSequenceId);
}

void Character::OnDestroy() {
    SkipWalk();
    SkipEmotionAndTakeCup();
}
