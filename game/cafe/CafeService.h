// The café service: creates the café scene once at start-up at the saved café level, hands it to whoever needs its
// tray and anchors, and buys, reveals and sets café levels.
#pragma once

#include "core/events/Event.h"
#include "engine/objects/Ref.h"
#include "game/cafe/Cafe.h"
#include "game/cafe/CafeTakeCupHelper.h"

class CafeService {
public:
    CafeService() : takeCupHelper(*this) {}
    CafeService(const CafeService&) = delete;
    CafeService& operator=(const CafeService&) = delete;

    // Raised after a café level is bought or set.
    Core::Event<CafeService&> OnCafeUpgrade;

    // Creates the café from its template (Paths::Cafe::CafeSpacePath) under the game root with its local
    // placement, sets it up and places every upgradable object at the saved café level without animation. A
    // template that is missing or carries no Cafe is InvalidOperationException.
    void CreateCafeSpace();

    // None until CreateCafeSpace has set a café up.
    Engine::Ref<Cafe> ActiveCafe() const { return cafe; }
    // The builder of the finished drink's take-away copy.
    CafeTakeCupHelper& TakeCupHelper() { return takeCupHelper; }

    // Buys the next café level: its price leaves the money (the menu guards affordability), the level goes up and
    // OnCafeUpgrade is raised; false at the last level. The objects change only with ShowCafeObjectUpgrade.
    // InvalidOperationException("Cafe is not created!") before CreateCafeSpace.
    bool UpgradeCafe();
    // Swaps in, with their flash, the objects that the current café level raised.
    void ShowCafeObjectUpgrade();
    // Sets the café level, clamped to the table, rebuilds every object at it without flash and raises
    // OnCafeUpgrade.
    void SetCafeUpgradeLevel(int level);

private:
    void LoadCafeUpgrades(int level);

    Engine::Ref<Cafe> cafe;
    CafeTakeCupHelper takeCupHelper;
};
