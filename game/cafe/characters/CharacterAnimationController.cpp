// Turning a customer's states into animator parameters.
#include "game/cafe/characters/CharacterAnimationController.h"

#include "core/enums/EnumNames.h"
#include "game/flow/Services.h"

// Turns a state into flags or a trigger on the object's own animator and then tells the listeners.
// Initialize supplies the animator and the sounds, while clip lengths come from the template's
// list and need neither. Animator calls are guarded, so a customer without one still greets aloud
// and raises the event.
void CharacterAnimationController::Initialize(const CharactersData::CharacterSoundInfo& info) {
    animator = GetComponent<Engine::Animator>();
    soundInfo = info;
}

void CharacterAnimationController::RunAnimation(CharacterStateType stateType) {
    switch (stateType) {
        case CharacterStateType::Idle:
            if (animator) {
                // Both flags are cleared because each walking state raises only its own.
                animator->SetBool(IsMoveId, false);
                animator->SetBool(WalkWithCupId, false);
            }
            break;
        case CharacterStateType::Walk:
            if (animator) animator->SetBool(IsMoveId, true);
            break;
        case CharacterStateType::WalkWithCup:
            if (animator) animator->SetBool(WalkWithCupId, true);
            break;
        case CharacterStateType::Hello:
            if (auto sound = Services::Sound()) sound->PlaySound(soundInfo.helloSoundKey);
            if (animator) animator->SetTrigger("Hello");
            break;
        case CharacterStateType::Bow:
        case CharacterStateType::Clapping:
        case CharacterStateType::Thanks:
        case CharacterStateType::TakeCup:
            // The trigger is the enum member's name, so it must match the parameter that
            // CharacterAnimations adds under the same name.
            if (animator) animator->SetTrigger(Core::EnumName(stateType));
            break;
        default:
            break;
    }
    OnAnimationSet.Raise(stateType);
}

float CharacterAnimationController::GetDurationClip(CharacterStateType stateType) const {
    for (const auto& info : clips) {
        if (info.characterState == stateType) return info.clip ? info.clip->length() : 0.0f;
    }
    return 0.0f;
}
