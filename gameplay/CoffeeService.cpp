// The coffee service's current tool and liquid and their hand-over to the drawing surface.
#include "gameplay/CoffeeService.h"

#include "game/levels/LevelInfoExtensions.h"
#include "game/levels/LevelService.h"
#include "gameplay/CoffeeSurfaceController.h"

CoffeeService::CoffeeService() {
    OnLiquidTypeChanged.Subscribe([](CoffeeService& service) {
        if (service.coffeeController) service.coffeeController->ChangeLiquidType(service.currentLiquidType);
    });
    OnToolTypeChanged.Subscribe([](CoffeeService& service) {
        if (service.coffeeController) service.coffeeController->ChangeToolType(service.currentToolType);
    });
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
