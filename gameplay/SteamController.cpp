// The steam's puffs.
#include "gameplay/SteamController.h"

#include "engine/loop/Time.h"
#include "engine/math/Random.h"

// Counts frame time down and emits one puff when the timer drops below zero. It restarts from the
// full interval, so overshoot is dropped and a long frame still gives one puff.
void SteamController::Process() {
    _timer -= Engine::Time::deltaTime();
    if (_timer >= 0.0f) return;
    Emit();
    _timer = _interval;
}

void SteamController::Emit() {
    if (!_particle) return;
    // Equal or reversed bounds skip the draw and use _amountMin.
    const int count = _amountMax > _amountMin ? Engine::Random::Range(_amountMin, _amountMax) : _amountMin;
    _particle->Emit(count);
}
