// Playing, stopping, resetting and speeding up every particle system and legacy animation under a scene object.
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace Modules::General::SceneObjectAnimationExtension {

// Each acts on the object and its active descendants, particle systems first, then animation components; the
// object must be present (a dead handle throws NullReferenceException).

// Every particle system plays (with its child systems); then every animation plays its default clip.
void PlayFX(const Engine::Ref<Engine::GameObject>& object);
// Every particle system stops emitting (and, with cleanup, loses its live particles and those of its child
// systems); then every animation stops.
void StopFX(const Engine::Ref<Engine::GameObject>& object, bool cleanup);
// Particle systems cleared and played again; animations stopped, rewound and played.
void ResetFX(const Engine::Ref<Engine::GameObject>& object);
// Every animation shows its first frame and stays stopped.
void ResetAnimationToStart(const Engine::Ref<Engine::GameObject>& object);
// Every state of every animation and every particle system's simulation run at speed.
void SpeedFX(const Engine::Ref<Engine::GameObject>& object, float speed);

}  // namespace Modules::General::SceneObjectAnimationExtension
