// The café scene: sets up its anchors and the player's tray; the doors, the customer queue and the upgradable
// furniture join its set-up with their components.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "game/cafe/CafeCharactersQueue.h"
#include "game/cafe/CafeUpgradeController.h"
#include "game/cafe/Tray.h"

class Cafe : public Engine::SceneComponent {
public:
    // Publishes the CafeRoots of the same object, sets up the queue path and the upgradable furniture of the same
    // object (a café may have none), then creates the tray under CafeRoots.TrayRoot and sets it up. The café template
    // must carry CafeRoots with a tray root (InvalidOperationException otherwise).
    void Initialize();

    // None before Initialize or in a café without a queue path.
    Engine::Ref<CafeCharactersQueue> CharactersQueue() const { return cafeCharactersQueue; }
    // None before Initialize or in a café without upgradable furniture.
    Engine::Ref<CafeUpgradeController> UpgradeController() const { return cafeUpgradeController; }

    // Places or swaps the objects of the type at that object level; nothing without upgradable furniture.
    void SetUpgrade(UpgradeCafeType type, int objectLevel, bool animated);

    // None before Initialize.
    Engine::Ref<Tray> CurrentTray() const { return currentTray; }

    // The tray template (Paths::Cafe::TrayPath) under the anchor at local position zero. A template that is
    // missing or carries no Tray is InvalidOperationException.
    Engine::Ref<Tray> CreateTray(const Engine::Ref<Engine::Transform>& root);

private:
    Engine::Ref<Tray> currentTray;
    Engine::Ref<CafeCharactersQueue> cafeCharactersQueue;
    Engine::Ref<CafeUpgradeController> cafeUpgradeController;
};
