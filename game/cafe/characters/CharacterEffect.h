// A particle effect a customer plays at a moment of its life (so far only when it shrinks away).
#pragma once

#include "engine/objects/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "game/cafe/characters/CharacterEnums.h"

struct CharacterEffect {
    CharacterEffectType type = CharacterEffectType::None;
    Engine::Ref<Engine::ParticleSystem> particle;  // on the customer's template
    float duration = 1.0f;                         // seconds the customer waits for it
};
