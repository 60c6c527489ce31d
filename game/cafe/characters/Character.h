// One café customer on its template's root: walks the queue, greets, reacts to the served drink by its stars,
// takes the take-away cup and leaves.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/cafe/CharacterType.h"
#include "game/cafe/characters/CharacterAnimationController.h"
#include "game/cafe/characters/CharacterEffect.h"
#include "game/cafe/characters/CharactersData.h"

class Character : public Engine::SceneComponent {
public:
    using StateType = CharacterStateType;
    using ExitType = CharacterExitType;

    // Tween tags shared by every customer: an operation by tag reaches all customers' tweens that carry it, but
    // only those running on their own. Walks always run inside another sequence, so the walk tag leaves them be.
    static constexpr std::string_view MoveSequenceId = "move_character";
    static constexpr std::string_view EmotionSequenceId = "emotion_character";
    static constexpr std::string_view ExitSequenceId = "exit_character";

    // Editor.
    Engine::Ref<Engine::Transform> meshRoot;  // shrunk away by ScaleAndEffect
    Engine::Ref<Engine::Transform> orderMessageRoot;
    Engine::Ref<CharacterAnimationController> characterAnimationController;
    Engine::Ref<Engine::Transform> handCupRoot;
    float takeAnimationSecondsToTakeCup = 0.0f;  // into the take-cup clip, when the cup starts for the hand
    ExitType exitType = ExitType::None;
    float scaleDownDuration = 0.3f;  // seconds
    std::vector<CharacterEffect> effects;

    // Takes the kind's sounds from Data::Characters (KeyNotFoundException for a kind without them); a template
    // without an exit type walks out with the cup.
    void Initialize(::CharacterType characterType);

    ::CharacterType CharacterType() const { return characterType; }
    StateType LastState() const { return lastState; }
    ExitType Exit() const { return exitType; }
    Engine::Ref<Engine::Transform> OrderMessageRoot() const { return orderMessageRoot; }
    const CharactersData::CharacterSoundInfo& Info() const { return info; }

    void SetCharacterState(StateType stateType);
    // Seconds of the state's clip; 0 without one.
    float GetDurationState(StateType stateType) const;

    // A sequence tagged "move_character": walking along movePoints (Catmull-Rom, linear, looking ahead) over
    // moveDuration, then, when asked, turning to face the counter at world angles (0, 90, 0) in 0.1 s; Walk at
    // its start, Idle at its end.
    Engine::Sequence Move(float moveDuration, bool isRotateToCafeBar, const std::vector<Engine::Vector3>& movePoints);
    // A sequence tagged "move_character": walkStateType, a 0.1 s turn about the vertical to face movePoint, then a
    // walk straight there at the queue's speed (from where the customer stands now); Idle when it arrives.
    Engine::Sequence GoToExit(Engine::Vector3 movePoint, StateType walkStateType);
    // The reaction to a drink of countStars (3 Clapping, 2 Thanks, any other Bow, each with its sound) with the
    // verdict floating above, as a sequence tagged "emotion_character" lasting the reaction's clip. When it ends:
    // the exit tagged "exit_character" starts (take the cup, then walk out or shrink away, then the object is
    // destroyed), startGoingCallback runs, and completeCallback runs once the exit has finished.
    Engine::Sequence TakeCup(int countStars, std::function<void()> startGoingCallback,
                             std::function<void()> completeCallback);

    // Complete at once every customer's tweens of that tag that run on their own; the last also completes the
    // exits, with their callbacks.
    static void SkipWalk();
    static void SkipEmotion();
    static void SkipEmotionAndTakeCup();

protected:
    void OnDestroy() override;

private:
    struct Reaction {
        StateType state;
        const std::string* soundKey;
    };
    Reaction ReactionOn(int countStars) const;
    Engine::Sequence BuildExit(std::function<void()> completeCallback);
    void AppendLeaving(Engine::Sequence& exit);

    CharactersData::CharacterSoundInfo info;
    ::CharacterType characterType = ::CharacterType::None;
    StateType lastState = StateType::None;
    Engine::Sequence emotionSequence;
};
