// Following a customer's states with its face textures.
#include "game/cafe/characters/CharacterEmotionsController.h"

#include "engine/loop/Time.h"
#include "game/cafe/characters/Character.h"
#include "game/flow/Data.h"

Engine::Ref<CharacterEmotionsSettings> CharacterEmotionsController::EmotionsSettings() {
    // Only a found asset is kept: while the lookup yields nothing, it is tried again on the next
    // call.
    if (!emotionsSettings && character) {
        if (auto data = Data::Characters())
            emotionsSettings = data->GetEmotionSettingsByCharacter(character->CharacterType());
    }
    return emotionsSettings;
}

void CharacterEmotionsController::OnEnable() {
    if (!animationController) return;
    Engine::Ref<CharacterEmotionsController> self(this);
    animationToken = animationController->OnAnimationSet.Subscribe([self](CharacterStateType state) {
        if (self) self->OnAnimationSet(state);
    });
}

void CharacterEmotionsController::OnDisable() {
    if (animationController) animationController->OnAnimationSet.Unsubscribe(animationToken);
    animationToken = {};
    playingAnimations.clear();
}

void CharacterEmotionsController::OnAnimationSet(CharacterStateType state) {
    // The old parts go before the settings check, so a customer without faces has nothing left to
    // flip.
    playingAnimations.clear();
    auto settings = EmotionsSettings();
    if (!settings) return;
    playingAnimations = settings->SetSettingsByAnimationType(state, emotionsObjects);
}

void CharacterEmotionsController::Update() {
    const float delta = Engine::Time::deltaTime();
    for (auto& part : playingAnimations) {
        part.currentPlayingTime += delta;
        // One part flips at most once per frame, and SwitchImage restarts its time at zero,
        // dropping any overshoot. With a delay of 0.1 and frames of 0.04 seconds, the flip comes
        // at 0.12 and the next wait counts from 0. A zero delay flips on every frame.
        if (part.currentPlayingTime >= part.currentDelay) part.SwitchImage();
    }
}
