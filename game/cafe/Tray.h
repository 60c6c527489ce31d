// The player's tray on the counter: the cup stands on its cup spawn root.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"

class Tray : public Engine::SceneComponent {
public:
    // Set on the template.
    Engine::Ref<Engine::Transform> cupSpawnRoot;
    Engine::Ref<Engine::Transform> cupEffectRoot;

    // The parent of the player's cup and the source of the cached cup anchor.
    Engine::Ref<Engine::Transform> CupSpawnRoot() const { return cupSpawnRoot; }
    Engine::Ref<Engine::Transform> CupEffectRoot() const { return cupEffectRoot; }
};
