// The steam rising from a cup: the steam effect made under its root when the controller is created.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "engine/particles/ParticleSystem.h"

class CupSteamController : public Engine::SceneComponent {
public:
    // Set on the template; without it the cup has no steam.
    Engine::Ref<Engine::Transform> steamRoot;

    // Nothing without a steam effect; else plays or stops it (the rising wisps finish their lives).
    void SetSteamState(bool isActive);
    Engine::Ref<Engine::ParticleSystem> Steam() const { return steam; }

protected:
    // Makes the steam effect "Templates/Vfx/FX_Coffee_steam" under steamRoot and keeps its first particle system.
    void Awake() override;

private:
    Engine::Ref<Engine::ParticleSystem> steam;
};
