// The gameplay's orchestrator of one drawing: holds the current tool and liquid, announces their changes and owns
// the cup on the tray with its drawing surface, the preview cup, the stick twister and the decorator.
#pragma once

#include <memory>
#include <vector>

#include "core/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "gameplay/CoffeeToolType.h"
#include "gameplay/Cup.h"
#include "gameplay/CupPreviewManager.h"
#include "gameplay/LiquidType.h"
#include "gameplay/PitcherRef.h"
#include "gameplay/StickTwister.h"

class CoffeeAim;
class CoffeeDecorator;
class CoffeeSurfaceController;
class IPitcher;
class PitcherController;
class LevelService;

class CoffeeService {
public:
    // Subscribes the service's own handlers (a liquid change reaches the surface, a tool change too) and makes the
    // preview cup's manager and the stick twister.
    CoffeeService();
    ~CoffeeService();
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
    // A value equal to the current one raises nothing; another reaches the pitcher (not forced), then the surface.
    void SetCurrentLiquidType(LiquidType value);

    // The level's pitcher, one or two joined; nullptr between levels and once it is gone. For this call only.
    IPitcher* CurrentPitcher() const { return currentPitcher.Get(); }
    PitcherRef CurrentPitcherRef() const { return currentPitcher; }
    // The level's pitcher as made for it: a single pitcher, or a double pitcher, which the service then owns.
    void SetCurrentPitcher(Engine::Ref<PitcherController> pitcher);
    void SetCurrentPitcher(std::shared_ptr<IPitcher> pitcher);
    // The level's aim marker; none until the first pitcher of a level is made.
    Engine::Ref<::CoffeeAim> CoffeeAim() const { return coffeeAim; }
    void SetCoffeeAim(Engine::Ref<::CoffeeAim> aim) { coffeeAim = std::move(aim); }
    // The marker's position and visibility; nothing without a marker.
    void SetAimPosition(Engine::Vector3 position);
    void SetAimVisible(bool visible);

    // The cup standing on the tray and the drawing surface inside it; none before the first cup is put.
    Engine::Ref<Cup> CurrentCup() const { return currentCup; }
    Engine::Ref<::CoffeeSurfaceController> CoffeeSurfaceController() const { return coffeeController; }
    void SetCurrentCup(Engine::Ref<Cup> cup, Engine::Ref<::CoffeeSurfaceController> controller);

    // The preview cup and its still surface; lives as long as the service.
    CupPreviewManager& CupPreview() { return *cupPreview; }
    // Makes and removes the stick of the twist phase; lives as long as the service.
    ::StickTwister& StickTwister() { return *stickTwister; }
    // The decorator of the last decoration phase; none before the first.
    Engine::Ref<::CoffeeDecorator> CoffeeDecorator() const { return coffeeDecorator; }
    // Makes the decorator template (no parent) and initialises it with the surface's mesh and decorator point and
    // the tray cup. The template must load.
    void DecorateCoffee();

private:
    LevelService* levelService = nullptr;
    Engine::Ref<Cup> currentCup;
    Engine::Ref<::CoffeeSurfaceController> coffeeController;
    std::unique_ptr<CupPreviewManager> cupPreview;
    Engine::Ref<::CoffeeDecorator> coffeeDecorator;
    std::unique_ptr<::StickTwister> stickTwister;
    PitcherRef currentPitcher;
    std::shared_ptr<IPitcher> ownedPitcher;  // owned while the level's pitcher is a double one
    Engine::Ref<::CoffeeAim> coffeeAim;
    CoffeeToolType currentToolType = CoffeeToolType::None;
    LiquidType currentLiquidType = LiquidType::None;
};
