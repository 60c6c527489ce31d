// The café service: creates the café scene once at start-up and hands it to whoever needs its tray and anchors.
// The upgrades and the take-away cup join it with their data.
#pragma once

#include "engine/objects/Ref.h"
#include "game/cafe/Cafe.h"

class CafeService {
public:
    CafeService() = default;
    CafeService(const CafeService&) = delete;
    CafeService& operator=(const CafeService&) = delete;

    // Creates the café from its template (Paths::Cafe::CafeSpacePath) under the game root with its local
    // placement and sets it up. A template that is missing or carries no Cafe is InvalidOperationException.
    void CreateCafeSpace();

    // None until CreateCafeSpace has set a café up.
    Engine::Ref<Cafe> ActiveCafe() const { return cafe; }

private:
    Engine::Ref<Cafe> cafe;
};
