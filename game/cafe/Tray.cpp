// Setting up the tray's coffee stand.
#include "game/cafe/Tray.h"

#include "engine/loop/Debug.h"
#include "gameplay/CoffeeBackgroundController.h"

// Looks for the coffee stand from the tray's own object downwards and sets it up when there is
// one.
void Tray::Initialize() {
    coffeeBackgroundController = GetComponentInChildren<CoffeeBackgroundController>(true);
    if (!coffeeBackgroundController) {
        Engine::Debug::LogError("[Tray]: the tray has no coffee stand.", Engine::Ref<Engine::Object>(this));
        return;
    }
    coffeeBackgroundController->Initialize();
}
