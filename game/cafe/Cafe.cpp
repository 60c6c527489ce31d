// Setting up the café scene and its tray.
#include "game/cafe/Cafe.h"

#include <string>

#include "core/errors/Exception.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "game/cafe/CafeRoots.h"
#include "game/flow/Paths.h"

void Cafe::Initialize() {
    auto roots = gameObject()->GetComponent<CafeRoots>();
    if (!roots) throw Core::InvalidOperationException("The café has no CafeRoots.");
    roots->Initialize();
    cafeCharactersQueue = gameObject()->GetComponent<CafeCharactersQueue>();
    if (cafeCharactersQueue) cafeCharactersQueue->Initialize();
    cafeUpgradeController = gameObject()->GetComponent<CafeUpgradeController>();
    if (cafeUpgradeController) cafeUpgradeController->Initialize();
    if (!CafeRoots::TrayRoot()) throw Core::InvalidOperationException("The café has no tray root.");
    currentTray = CreateTray(CafeRoots::TrayRoot());
    currentTray->Initialize();
}

void Cafe::SetUpgrade(UpgradeCafeType type, int objectLevel, bool animated) {
    if (cafeUpgradeController) cafeUpgradeController->Upgrade(type, objectLevel, animated);
}

Engine::Ref<Tray> Cafe::CreateTray(const Engine::Ref<Engine::Transform>& root) {
    auto trayTemplate = Engine::Resources::Load<Engine::GameObject>(Paths::Cafe::TrayPath);
    if (!trayTemplate) {
        throw Core::InvalidOperationException("No tray template at \"" + std::string(Paths::Cafe::TrayPath) + "\".");
    }
    auto tray = Engine::Instantiate(trayTemplate, root)->GetComponent<Tray>();
    if (!tray) throw Core::InvalidOperationException("The tray template has no Tray.");
    tray->transform()->SetLocalPosition(Engine::Vector3::zero);
    return tray;
}
