// Making and switching the cup's steam.
#include "gameplay/CupSteamController.h"

#include "game/flow/Paths.h"
#include "gameplay/RequiredTemplate.h"

// Makes the steam once in Awake and then plays or stops that one instance; before Awake, or
// without a steamRoot, SetSteamState does nothing.
void CupSteamController::Awake() {
    if (!steamRoot) return;
    auto effect = RequiredTemplate::Instantiate(Paths::Vfx::CupSteam, steamRoot);
    steam = effect->GetComponentInChildren<Engine::ParticleSystem>();
}

void CupSteamController::SetSteamState(bool isActive) {
    if (!steam) return;
    if (isActive) {
        steam->Play();
    } else {
        steam->Stop();
    }
}
