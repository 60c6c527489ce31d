// The gameplay's orchestrator of one drawing: owns the cup on the tray with its drawing surface, the preview cup,
// the level's pitcher or pitchers, the aim marker, the stick twister and the decorator; holds the current tool and
// liquid, announces their changes, and switches the drawing into the phase each game state names.
#pragma once

#include <memory>
#include <vector>

#include "core/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/flow/GameStateType.h"
#include "gameplay/CoffeeSurfaceData.h"
#include "gameplay/CoffeeSurfaceType.h"
#include "gameplay/CoffeeToolType.h"
#include "gameplay/Cup.h"
#include "gameplay/CupPreviewManager.h"
#include "gameplay/LiquidType.h"
#include "gameplay/PitcherRef.h"
#include "gameplay/PitcherType.h"
#include "gameplay/SprinkleType.h"
#include "gameplay/StickTwister.h"

class CafeService;
class CoffeeAim;
class CoffeeDecorator;
class CoffeeSurfaceController;
class GameManager;
class IPitcher;
class LevelService;
class PlayerDataService;
class UaService;

class CoffeeService {
public:
    // Keeps the player-data and café services; follows its own liquid and tool changes, the developer settings and
    // the game state; makes the preview cup's manager and the stick twister.
    CoffeeService(UaService& uaService, PlayerDataService& playerDataService, CafeService& cafeService);
    ~CoffeeService();
    CoffeeService(const CoffeeService&) = delete;
    CoffeeService& operator=(const CoffeeService&) = delete;

    // Each listener receives the service itself; raised after the new value is stored.
    Core::Event<CoffeeService&> OnPreviewPictureChanged;
    Core::Event<CoffeeService&> OnToolTypeChanged;
    Core::Event<CoffeeService&> OnLiquidTypeChanged;

    // Keeps the level service and re-renders the order preview on its theme changes; called by the hub right after
    // the level service exists, before any other call.
    void PostInitialize(LevelService& service);

    // ---- Set-up steps, in the level flow's order.
    // The player's cup on the tray, shown.
    void CreateStartElements();
    // The cup of the effective type (the developer's cup, else the level's custom cup, else requested) on the tray:
    // the standing cup when it already has that type (nothing is made), else a new cup, surface and preview cup in
    // place of the old ones. A café tray must exist.
    Engine::Ref<Cup> PutCup(CupType requested);
    // Cup under the tray's cup spawn root, cached anchors, preview cup, surface; then the surface is prepared and
    // the preview rendered. The type must have cup data.
    Engine::Ref<Cup> CreateCupWithSurface(CupType type);
    // The surface reset for a new level, in the current level's surface colours.
    void PrepareCoffeeElements();
    // The type's colours on the surface and the preview; a type without an entry logs an engine error and changes
    // nothing.
    void SetSurfaceTheme(CoffeeSurfaceType type);
    // The current picture rendered on the preview cup, kept as CachedCurrentPreviewCup.
    void CreateCupPreview();
    // The level's pitcher (the developer's type first) under the cup's pitcher spawn point, joined with the
    // player's chocolate pitcher into a double pitcher when the level pours chocolate; the level's first liquid
    // forced on it; the aim marker when there is none yet. PutCup must have run.
    void CreatePitcher(PitcherType requested);
    // The current picture's masks on the surface, tool Liquid, the picture's first liquid, the surface's start.
    void SetCoffeePictureAndFirstLiquid();
    // The picture and first liquid again, then the pitcher's start position when there is a pitcher.
    void ResetActiveLevelProgress();
    // Makes the decorator template (no parent) and initialises it with the surface's mesh and decorator point and
    // the tray cup. The template must load.
    void DecorateCoffee();
    // The level's pitcher, stick and aim gone, tool Liquid, the surface's masks cleared; cup, surface and decorator
    // stay.
    void DisposeCoffeeElements();
    // Stored only; nothing reads it.
    void ChooseSprinkle(SprinkleType sprinkle) { chosenSprinkle = sprinkle; }
    SprinkleType ChosenSprinkle() const { return chosenSprinkle; }

    // ---- Aim and developer hooks.
    // The marker's position and visibility; nothing without a marker.
    void SetAimPosition(Engine::Vector3 position);
    void SetAimVisible(bool visible);
    // Only while drawing: the surface at its full height at once.
    void FillCoffee();
    // Only while drawing: every picture liquid painted perfectly.
    void HackFillPerfectMasks();

    // ---- Properties.
    // The current level's picture (a developer-forced one first), a fresh copy on every read; the picture must have
    // its asset.
    CoffeeSurfaceData::PictureInfo CurrentPictureInfo() const;
    // The liquids of the current level's picture in mask order, the first the starting liquid; empty without a
    // level service.
    std::vector<LiquidType> CurrentLevelLiquids() const;

    CoffeeToolType CurrentToolType() const { return currentToolType; }
    // A value equal to the current one raises nothing.
    void SetCurrentToolType(CoffeeToolType value);
    LiquidType CurrentLiquidType() const { return currentLiquidType; }
    // A value equal to the current one raises nothing; another reaches the pitcher (not forced), then the surface.
    void SetCurrentLiquidType(LiquidType value);
    // The order's picture on the preview cup; setting the same sprite raises nothing.
    Engine::Ref<Engine::Sprite> CachedCurrentPreviewCup() const { return cachedCurrentCoffeePreview; }
    void SetCachedCurrentPreviewCup(Engine::Ref<Engine::Sprite> sprite);

    // The level's pitcher, one or two joined; nullptr between levels and once it is gone. For this call only.
    IPitcher* CurrentPitcher() const { return currentPitcher.Get(); }
    PitcherRef CurrentPitcherRef() const { return currentPitcher; }
    // The level's aim marker; none until the first pitcher of a level is made.
    Engine::Ref<::CoffeeAim> CoffeeAim() const { return coffeeAim; }
    // The cup standing on the tray and the drawing surface inside it; none before the first cup is put.
    Engine::Ref<Cup> CurrentCup() const { return currentCup; }
    Engine::Ref<::CoffeeSurfaceController> CoffeeSurfaceController() const { return coffeeController; }
    // The preview cup and its still surface; lives as long as the service.
    CupPreviewManager& CupPreview() { return *cupPreview; }
    // Makes and removes the stick of the twist phase; lives as long as the service.
    ::StickTwister& StickTwister() { return *stickTwister; }
    // The decorator of the last decoration phase; none before the first.
    Engine::Ref<::CoffeeDecorator> CoffeeDecorator() const { return coffeeDecorator; }

private:
    void HandleGameStateChanged(GameStateType state);
    void HandleSettingsUpdated(UaService& sender);
    void DestroyPitcher();
    void SetAimShown(GameStateType state);
    void HideGesturesScreen();
    CoffeeSurfaceType CurrentSurfaceType() const;

    PlayerDataService& playerDataService;
    CafeService& cafeService;
    LevelService* levelService = nullptr;
    PitcherRef currentPitcher;
    std::shared_ptr<IPitcher> ownedPitcher;  // the double pitcher, which the service owns
    Engine::Ref<Cup> currentCup;
    Engine::Ref<::CoffeeSurfaceController> coffeeController;
    std::unique_ptr<CupPreviewManager> cupPreview;
    Engine::Ref<::CoffeeDecorator> coffeeDecorator;
    std::unique_ptr<::StickTwister> stickTwister;
    Engine::Ref<::CoffeeAim> coffeeAim;
    Engine::Ref<Engine::Sprite> cachedCurrentCoffeePreview;
    CoffeeToolType currentToolType = CoffeeToolType::None;
    LiquidType currentLiquidType = LiquidType::None;
    SprinkleType chosenSprinkle = SprinkleType::None;

    Core::ScopedSubscription uaSubscription;
    Core::ScopedSubscription stateSubscription;
    Core::ScopedSubscription themeSubscription;
};
