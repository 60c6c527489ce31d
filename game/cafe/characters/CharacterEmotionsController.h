// A customer's face: swaps the face parts' textures with each animation state and flips the animated ones'
// frames every frame while the component is enabled.
#pragma once

#include <vector>

#include "core/events/Event.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "game/cafe/characters/CharacterEmotionsSettings.h"

class Character;
class CharacterAnimationController;

class CharacterEmotionsController : public Engine::SceneComponent {
public:
    // Editor.
    Engine::Ref<CharacterAnimationController> animationController;
    Engine::Ref<Character> character;
    CharacterEmotionsSettings::Renderers emotionsObjects;

    // The customer kind's faces, looked up on first use; none for a kind without them.
    Engine::Ref<CharacterEmotionsSettings> EmotionsSettings();
    const std::vector<CharacterEmotionsSettings::PlayingAnimationSettings>& PlayingAnimations() const {
        return playingAnimations;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnAnimationSet(CharacterStateType state);

    Engine::Ref<CharacterEmotionsSettings> emotionsSettings;
    std::vector<CharacterEmotionsSettings::PlayingAnimationSettings> playingAnimations;
    Core::SubscriptionToken animationToken;
};
