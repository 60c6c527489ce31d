// The coffee service's current tool and liquid and their hand-over to the drawing surface; its owned objects.
#include "gameplay/CoffeeService.h"

#include "game/flow/Paths.h"
#include "game/levels/LevelInfoExtensions.h"
#include "game/levels/LevelService.h"
#include "gameplay/CoffeeAim.h"
#include "gameplay/CoffeeDecorator.h"
#include "gameplay/CoffeeSurfaceController.h"
#include "gameplay/CoffeeSurfaceMesh.h"
#include "gameplay/IPitcher.h"
#include "gameplay/PitcherController.h"
#include "gameplay/RequiredTemplate.h"

CoffeeService::CoffeeService()
    : cupPreview(std::make_unique<CupPreviewManager>()), stickTwister(std::make_unique<::StickTwister>()) {
    OnLiquidTypeChanged.Subscribe([](CoffeeService& service) {
        if (IPitcher* pitcher = service.CurrentPitcher()) pitcher->ChangeLiquidType(service.currentLiquidType, false);
        if (service.coffeeController) service.coffeeController->ChangeLiquidType(service.currentLiquidType);
    });
    OnToolTypeChanged.Subscribe([](CoffeeService& service) {
        if (service.coffeeController) service.coffeeController->ChangeToolType(service.currentToolType);
    });
}

CoffeeService::~CoffeeService() = default;

void CoffeeService::DecorateCoffee() {
    auto decorator = RequiredTemplate::Instantiate(Paths::Coffee::CoffeeDecorator)->GetComponent<::CoffeeDecorator>();
    coffeeDecorator = decorator;
    if (!decorator) return;
    Engine::Ref<::CoffeeSurfaceMesh> mesh = coffeeController ? coffeeController->CoffeeSurfaceMesh() : nullptr;
    Engine::Ref<Engine::Transform> point = coffeeController ? coffeeController->DecoratorPoint() : nullptr;
    decorator->Initialize(mesh, point, currentCup);
}

std::vector<LiquidType> CoffeeService::CurrentLevelLiquids() const {
    if (!levelService) return {};
    auto level = levelService->CurrentLevelInfo();
    if (!level) return {};
    return LevelInfoExtensions::GetLevelLiquids(*level);
}

void CoffeeService::SetCurrentToolType(CoffeeToolType value) {
    if (value == currentToolType) return;
    currentToolType = value;
    OnToolTypeChanged.Raise(*this);
}

void CoffeeService::SetCurrentLiquidType(LiquidType value) {
    if (value == currentLiquidType) return;
    currentLiquidType = value;
    OnLiquidTypeChanged.Raise(*this);
}

void CoffeeService::SetCurrentCup(Engine::Ref<Cup> cup, Engine::Ref<::CoffeeSurfaceController> controller) {
    currentCup = std::move(cup);
    coffeeController = std::move(controller);
}

void CoffeeService::SetCurrentPitcher(Engine::Ref<PitcherController> pitcher) {
    ownedPitcher.reset();
    currentPitcher = PitcherRef(std::move(pitcher));
}

void CoffeeService::SetCurrentPitcher(std::shared_ptr<IPitcher> pitcher) {
    ownedPitcher = std::move(pitcher);
    currentPitcher = PitcherRef(std::weak_ptr<IPitcher>(ownedPitcher));
}

void CoffeeService::SetAimPosition(Engine::Vector3 position) {
    if (coffeeAim) coffeeAim->SetPosition(position);
}

void CoffeeService::SetAimVisible(bool visible) {
    if (coffeeAim) coffeeAim->SetVisible(visible);
}
