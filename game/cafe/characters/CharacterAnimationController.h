// Drives a customer's animator by state: booleans for walking, triggers for the gestures, the greeting's sound,
// and how long each state's clip lasts.
#pragma once

#include <vector>

#include "core/events/Event.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "game/cafe/characters/CharactersData.h"

class CharacterAnimationController : public Engine::SceneComponent {
public:
    struct ClipInfo {
        CharacterStateType characterState = CharacterStateType::None;
        Engine::Ref<Engine::AnimationClip> clip;  // only its length is read
    };

    static inline const int IsMoveId = Engine::Animator::StringToHash("IsMove");
    static inline const int WalkWithCupId = Engine::Animator::StringToHash("IsMoveCup");

    // Editor.
    std::vector<ClipInfo> clips;

    // Raised after every state set, unknown states included.
    Core::Event<CharacterStateType> OnAnimationSet;

    // Finds the animator of the same object.
    void Initialize(const CharactersData::CharacterSoundInfo& info);
    const CharactersData::CharacterSoundInfo& SoundInfo() const { return soundInfo; }

    // Idle, Walk and WalkWithCup set the walking booleans; Hello plays the greeting, then its trigger; the other
    // gestures set the trigger of their name. A state outside Bow..WalkWithCup changes nothing.
    void RunAnimation(CharacterStateType stateType);
    // Seconds of the first clip listed for the state; 0 for a state without one.
    float GetDurationClip(CharacterStateType stateType) const;

private:
    Engine::Ref<Engine::Animator> animator;
    CharactersData::CharacterSoundInfo soundInfo;
};
