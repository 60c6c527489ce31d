// The player's tray on the counter: the cup stands on its cup spawn root, the coffee stand lies under it.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"

class CoffeeBackgroundController;

class Tray : public Engine::SceneComponent {
public:
    // Set on the template.
    Engine::Ref<Engine::Transform> cupSpawnRoot;
    Engine::Ref<Engine::Transform> cupEffectRoot;

    // Finds the tray's coffee stand (on it or below it) and records the stand's normal scales; called by the
    // café's set-up. A tray without a stand logs an error and has none.
    void Initialize();

    // The parent of the player's cup and the source of the cached cup anchor.
    Engine::Ref<Engine::Transform> CupSpawnRoot() const { return cupSpawnRoot; }
    Engine::Ref<Engine::Transform> CupEffectRoot() const { return cupEffectRoot; }
    // None before Initialize.
    Engine::Ref<CoffeeBackgroundController> CoffeeBackground() const { return coffeeBackgroundController; }

private:
    Engine::Ref<CoffeeBackgroundController> coffeeBackgroundController;
};
