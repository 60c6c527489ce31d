// The café scene: sets up its anchors, door, customer queue path, upgradable furniture and the player's tray, and
// hides the cup and tray or brings them back with the cup hopping onto the tray.
#pragma once

#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Sequence.h"
#include "game/cafe/CafeCharactersQueue.h"
#include "game/cafe/CafeDoorController.h"
#include "game/cafe/CafeUpgradeController.h"
#include "game/cafe/Tray.h"

class Cafe : public Engine::SceneComponent {
public:
    // The tweening id of the cup-and-tray return.
    static constexpr std::string_view VisibleCupAndTrayAnimationId = "cup_tray_animation";

    // Editor: the door component.
    Engine::Ref<CafeDoorController> cafeDoorController;

    // Publishes the CafeRoots of the same object, records the door's closed leaves, sets up the queue path and the
    // upgradable furniture of the same object (a café may lack any of these three), then creates the tray under
    // CafeRoots.TrayRoot and sets it up. The café template must carry CafeRoots with a tray root
    // (InvalidOperationException otherwise).
    void Initialize();

    // None before Initialize or in a café without a queue path.
    Engine::Ref<CafeCharactersQueue> CharactersQueue() const { return cafeCharactersQueue; }
    // None before Initialize or in a café without upgradable furniture.
    Engine::Ref<CafeUpgradeController> UpgradeController() const { return cafeUpgradeController; }
    Engine::Ref<CafeDoorController> DoorController() const { return cafeDoorController; }

    // Shows or hides the current tray's coffee stand; nothing before Initialize.
    void SetVisibleBackground(bool visible, bool fast);
    // Places or swaps the objects of the type at that object level; nothing without upgradable furniture.
    void SetUpgrade(UpgradeCafeType type, int objectLevel, bool animated);

    // Hiding marks the player's cup hidden and puts the tray, cup and all, at CafeRoots.TrayHiddenRoot at once.
    // Showing finishes a return still running, then slides the tray back to TrayRoot (0.7 s, OutBack) while the
    // cup hops three times onto its place on it (1 s, power 12, wobbling), shown and idly hopping again once it
    // lands.
    void SetVisibleCupAndTray(bool visible);
    // Finishes the running return at once, its end callbacks included; nothing while none runs.
    void FastShowJumpingCup();
    // The return now running; none when idle.
    Engine::Sequence CupAndStandSequence() const { return cupAndStandSequence; }

    // None before Initialize.
    Engine::Ref<Tray> CurrentTray() const { return currentTray; }

    // The tray template (Paths::Cafe::TrayPath) under the anchor at local position zero. A template that is
    // missing or carries no Tray is InvalidOperationException.
    Engine::Ref<Tray> CreateTray(const Engine::Ref<Engine::Transform>& root);

private:
    void ShowCupAndTray();

    Engine::Ref<Tray> currentTray;
    Engine::Ref<CafeCharactersQueue> cafeCharactersQueue;
    Engine::Ref<CafeUpgradeController> cafeUpgradeController;
    Engine::Sequence cupAndStandSequence;
};
