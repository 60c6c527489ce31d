// The gameplay's orchestrator of one drawing: holds the current tool and liquid, announces their changes and owns
// the cup on the tray with its drawing surface.
#pragma once

#include <vector>

#include "core/events/Event.h"
#include "engine/objects/Ref.h"
#include "gameplay/CoffeeToolType.h"
#include "gameplay/Cup.h"
#include "gameplay/LiquidType.h"

class CoffeeSurfaceController;
class LevelService;

class CoffeeService {
public:
    // Subscribes the service's own handlers: a liquid change reaches the surface, a tool change too.
    CoffeeService();
    CoffeeService(const CoffeeService&) = delete;
    CoffeeService& operator=(const CoffeeService&) = delete;

    // Each listener receives the service itself; raised after the new value is stored.
    Core::Event<CoffeeService&> OnToolTypeChanged;
    Core::Event<CoffeeService&> OnLiquidTypeChanged;

    // The level service, stored by the hub right after it exists and before any other call.
    void PostInitialize(LevelService& service) { levelService = &service; }

    // The liquids of the current level's picture in mask order, the first the starting liquid; empty without a
    // level service.
    std::vector<LiquidType> CurrentLevelLiquids() const;

    CoffeeToolType CurrentToolType() const { return currentToolType; }
    // A value equal to the current one raises nothing.
    void SetCurrentToolType(CoffeeToolType value);
    LiquidType CurrentLiquidType() const { return currentLiquidType; }
    // A value equal to the current one raises nothing.
    void SetCurrentLiquidType(LiquidType value);

    // The cup standing on the tray and the drawing surface inside it; none before the first cup is put.
    Engine::Ref<Cup> CurrentCup() const { return currentCup; }
    Engine::Ref<::CoffeeSurfaceController> CoffeeSurfaceController() const { return coffeeController; }
    void SetCurrentCup(Engine::Ref<Cup> cup, Engine::Ref<::CoffeeSurfaceController> controller);

private:
    LevelService* levelService = nullptr;
    Engine::Ref<Cup> currentCup;
    Engine::Ref<::CoffeeSurfaceController> coffeeController;
    CoffeeToolType currentToolType = CoffeeToolType::None;
    LiquidType currentLiquidType = LiquidType::None;
};
