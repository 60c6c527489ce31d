// Playing, stopping, resetting and speeding up every particle system and legacy animation under a scene object.
#include "framework/helpers/SceneObjectAnimationExtension.h"

#include "engine/animation/Animation.h"
#include "engine/particles/ParticleSystem.h"

namespace Modules::General::SceneObjectAnimationExtension {

namespace {
// The hierarchy is searched anew on each call, so systems added or removed since the last call are
// taken into account.
auto ParticleSystems(const Engine::Ref<Engine::GameObject>& object) {
    return object->GetComponentsInChildren<Engine::ParticleSystem>();
}
auto Animations(const Engine::Ref<Engine::GameObject>& object) {
    return object->GetComponentsInChildren<Engine::Animation>();
}
}  // namespace

void PlayFX(const Engine::Ref<Engine::GameObject>& object) {
    for (const auto& system : ParticleSystems(object)) system->Play();
    for (const auto& animation : Animations(object)) animation->Play();
}

void StopFX(const Engine::Ref<Engine::GameObject>& object, bool cleanup) {
    for (const auto& system : ParticleSystems(object)) {
        system->Stop();
        // Stop alone lets the particles already alive live out their time; Clear removes them at
        // once.
        if (cleanup) system->Clear(true);
    }
    for (const auto& animation : Animations(object)) animation->Stop();
}

void ResetFX(const Engine::Ref<Engine::GameObject>& object) {
    for (const auto& system : ParticleSystems(object)) {
        // Clearing before Play keeps particles of the earlier run out of the new one.
        system->Clear();
        system->Play();
    }
    for (const auto& animation : Animations(object)) {
        // Play does not rewind a clip that is already running, so it is stopped and rewound first.
        animation->Stop();
        animation->Rewind();
        animation->Play();
    }
}

void ResetAnimationToStart(const Engine::Ref<Engine::GameObject>& object) {
    for (const auto& animation : Animations(object)) {
        // The order matters: Play enables the default clip's state, since Sample applies only
        // enabled states, Rewind sets its time to zero, Sample writes that pose at once instead of
        // at the next update, and Stop keeps it from moving on.
        animation->Play();
        animation->Rewind();
        animation->Sample();
        animation->Stop();
    }
}

void SpeedFX(const Engine::Ref<Engine::GameObject>& object, float speed) {
    for (const auto& animation : Animations(object)) {
        // Speed is a factor on normal playback: at 0.5 a two-second clip takes four seconds, and
        // at 0 it holds its pose.
        for (auto& state : animation->states()) state.speed = speed;
    }
    for (const auto& system : ParticleSystems(object)) system->main().simulationSpeed = speed;
}

}  // namespace Modules::General::SceneObjectAnimationExtension
