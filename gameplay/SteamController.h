// Puffs of steam where a pitcher's stream meets the drink: a few particles every interval while the pitcher pours.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/particles/ParticleSystem.h"

class SteamController : public Engine::SceneComponent {
public:
    // ---- Set on the template.
    Engine::Ref<Engine::ParticleSystem> _particle;
    float _interval = 0.15f;  // seconds between puffs
    int _amountMin = 1;       // particles per puff, from this one
    int _amountMax = 3;       // up to, not including, this one

    // One pouring frame with a contact: the timer runs down by the frame time and a puff goes out when it passes 0.
    void Process();
    // A puff of a whole number of particles drawn from _amountMin up to but not including _amountMax.
    void Emit();

    float Timer() const { return _timer; }

private:
    float _timer = 0.0f;
};
