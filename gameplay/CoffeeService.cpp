// The coffee service's set-up steps, its owned objects and its reactions to the liquid, the tool, the developer
// settings and the game state.
#include "gameplay/CoffeeService.h"

#include <algorithm>

#include "core/errors/Exception.h"
#include "devtools/ua/UaService.h"
#include "engine/loop/Debug.h"
#include "game/cafe/CafeRoots.h"
#include "game/cafe/CafeService.h"
#include "game/flow/Data.h"
#include "game/flow/GameManager.h"
#include "game/flow/Paths.h"
#include "game/flow/Services.h"
#include "game/levels/LevelInfoExtensions.h"
#include "game/levels/LevelService.h"
#include "game/progress/PlayerDataService.h"
#include "gameplay/CoffeeAim.h"
#include "gameplay/CoffeeDecorator.h"
#include "gameplay/CoffeeSurfaceController.h"
#include "gameplay/CoffeeSurfaceMesh.h"
#include "gameplay/CupData.h"
#include "gameplay/DoublePitcher.h"
#include "gameplay/IPitcher.h"
#include "gameplay/PitcherController.h"
#include "gameplay/PitchersData.h"
#include "gameplay/RequiredTemplate.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/GesturesScreen.h"
#include "ui/screens/ScreenService.h"

namespace {

// Builds and tears down one drawing in the café and moves it from phase to phase as the game state
// changes. A cup goes on the tray first, with its surface and preview cup; a pitcher and aim
// marker are then hung under that cup, so the cup must exist before them. Tool and liquid changes
// go through setters that store the value and raise an event, and the constructor's own listeners
// carry them to pitcher and surface. Level data is read from the level service on demand, and
// developer settings override the player's and level's choices.
Engine::Ref<PitcherController> MakePitcher(PitcherType type, const Engine::Ref<Cup>& cup,
                                           const Engine::Ref<CoffeeSurfaceController>& surface) {
    const std::string& path = Data::Pitchers()->GetPitcherPath(type);
    auto pitcher = RequiredTemplate::Instantiate(path, cup->PitcherSpawnPoint())->GetComponent<PitcherController>();
    if (!pitcher) throw Core::InvalidOperationException("The pitcher template \"" + path + "\" has no pitcher.");
    pitcher->Initialize(type, surface);
    return pitcher;
}

}  // namespace

CoffeeService::CoffeeService(UaService& uaService, PlayerDataService& playerDataService, CafeService& cafeService)
    : playerDataService(playerDataService),
      cafeService(cafeService),
      cupPreview(std::make_unique<CupPreviewManager>()),
      stickTwister(std::make_unique<::StickTwister>()) {
    // The service listens to its own events, so a setter only has to store and raise. The pitcher
    // hears of a new liquid before the surface does, and either may be absent.
    OnLiquidTypeChanged.Subscribe([](CoffeeService& service) {
        if (IPitcher* pitcher = service.CurrentPitcher()) pitcher->ChangeLiquidType(service.currentLiquidType, false);
        if (service.coffeeController) service.coffeeController->ChangeLiquidType(service.currentLiquidType);
    });
    OnToolTypeChanged.Subscribe([](CoffeeService& service) {
        if (service.coffeeController) service.coffeeController->ChangeToolType(service.currentToolType);
    });
    // The handlers capture this. The scoped subscriptions are the last members declared in the
    // class, so they are destroyed first, before the preview manager and the twister the handlers
    // use.
    uaSubscription =
        uaService.OnSettingsUpdated.SubscribeScoped([this](UaService& sender) { HandleSettingsUpdated(sender); });
    if (auto manager = GameManager::Instance()) {
        stateSubscription =
            manager->OnGameStateChanged.SubscribeScoped([this](GameStateType state) { HandleGameStateChanged(state); });
    }
}

CoffeeService::~CoffeeService() = default;

// Until this has run levelService is null, and the code treats that as having no level: Brown
// surface, no liquids, no preview picture.
void CoffeeService::PostInitialize(LevelService& service) {
    levelService = &service;
    themeSubscription = service.OnThemeChanged.SubscribeScoped([this](LevelService&) { CreateCupPreview(); });
}

// ---- Set-up.

void CoffeeService::CreateStartElements() {
    if (auto cup = PutCup(playerDataService.CurrentCup())) cup->SetIsHidden(false);
}

// Example: the player asks for cup A, the level has custom cup B and the developer's choice is
// None, so B is wanted. If B already stands on the tray it comes back untouched, with no surface
// reset and no new preview.
Engine::Ref<Cup> CoffeeService::PutCup(CupType requested) {
    CupType type = requested;
    auto ua = Services::Ua();
    if (ua && ua->CustomCupType() != CupType::None) {
        type = ua->CustomCupType();
    } else if (auto level = levelService ? levelService->CurrentLevelInfo() : nullptr; level && level->isCustomCup) {
        type = level->customCupType;
    }
    if (currentCup) {
        if (currentCup->CupType() == type) return currentCup;
        // The twister was initialised with this surface and a spawn point of this cup, so it lets
        // go of them before both are destroyed.
        stickTwister->Dispose();
        if (coffeeController) Engine::Object::Destroy(coffeeController->gameObject());
        Engine::Object::Destroy(currentCup->gameObject());
    }
    return CreateCupWithSurface(type);
}

// Each part hangs on an earlier one: the tray gives the cup its parent, the cup gives the surface
// its spawn point, and the colours and picture need the new surface and preview cup. A missing
// tray or cup component throws before currentCup is replaced.
Engine::Ref<Cup> CoffeeService::CreateCupWithSurface(CupType type) {
    auto cafe = cafeService.ActiveCafe();
    Engine::Ref<Tray> tray = cafe ? cafe->CurrentTray() : nullptr;
    if (!tray) throw Core::InvalidOperationException("There is no café tray to put a cup on.");
    auto cups = Data::Cup();
    const std::string path = cups ? cups->GetCupByType(type) : std::string();
    auto cup = RequiredTemplate::Instantiate(path, tray->CupSpawnRoot())->GetComponent<Cup>();
    if (!cup) throw Core::InvalidOperationException("The cup template \"" + path + "\" has no cup.");
    cup->transform()->SetLocalPosition(Engine::Vector3::zero);
    cup->Initialize(type);
    currentCup = cup;
    CafeRoots::CachedCupRoots(tray, cup);
    cupPreview->CreateCup(CafeRoots::PreviewCupRoot(), type);
    auto surface = RequiredTemplate::Instantiate(Paths::Coffee::CoffeeSurface, cup->SurfaceSpawnPoint());
    surface->transform()->SetLocalPosition(Engine::Vector3::zero);
    // Stays null if the template has no such component; the calls made on it in this class test
    // for that.
    coffeeController = surface->GetComponent<::CoffeeSurfaceController>();
    // Colours go onto the new preview cup here, before the next step renders the picture on it.
    PrepareCoffeeElements();
    CreateCupPreview();
    return cup;
}

// Brown is the fallback both without a level service and without a current level.
CoffeeSurfaceType CoffeeService::CurrentSurfaceType() const {
    auto level = levelService ? levelService->CurrentLevelInfo() : nullptr;
    return level ? LevelInfoExtensions::GetCoffeeSurfaceType(*level) : CoffeeSurfaceType::Brown;
}

void CoffeeService::PrepareCoffeeElements() {
    if (coffeeController) coffeeController->ResetAll();
    SetSurfaceTheme(CurrentSurfaceType());
}

// A missing table and a missing entry end the same way. Surface and preview take the same entry,
// so the drink and its order picture keep matching colours.
void CoffeeService::SetSurfaceTheme(CoffeeSurfaceType type) {
    auto surfaces = Data::CoffeeSurface();
    auto info = surfaces ? surfaces->GetSurfaceByType(type) : nullptr;
    if (!info) {
        // The level table may come from the remote configuration and name colours this build does not ship.
        Engine::Debug::LogError("[CoffeeService]: no surface " + std::string(Core::EnumName(type)) +
                                "; the drink keeps its colours.");
        return;
    }
    if (coffeeController) coffeeController->SetSurfaceTheme(*info);
    cupPreview->SetSurfaceTheme(*info);
}

// Does nothing before PostInitialize. After it, a current level is required, because
// CurrentPictureInfo throws without one; PutCup shares that condition whenever it makes a new cup.
void CoffeeService::CreateCupPreview() {
    if (!levelService) return;
    SetCachedCurrentPreviewCup(cupPreview->CreateCupPicture(CurrentPictureInfo()));
}

// Liquids {Coffee, Chocolate} give a pair initialised with the ordinary pitcher's type and then
// forced to Coffee. {Chocolate, Coffee} give the same pair initialised with the chocolate type.
// Without Chocolate in the list, only the first pitcher is made.
void CoffeeService::CreatePitcher(PitcherType requested) {
    if (!currentCup) throw Core::InvalidOperationException("A pitcher needs a cup on the tray.");
    auto ua = Services::Ua();
    const PitcherType type = ua && ua->CustomPitcherType() != PitcherType::None ? ua->CustomPitcherType() : requested;
    // The old pitcher goes before the new one is made, so currentPitcher and ownedPitcher never
    // mix two generations.
    DestroyPitcher();
    Engine::Ref<PitcherController> pitcher = MakePitcher(type, currentCup, coffeeController);
    currentPitcher = PitcherRef(pitcher);
    const std::vector<LiquidType> liquids = CurrentLevelLiquids();
    const LiquidType first = liquids.empty() ? LiquidType::None : liquids.front();
    // Chocolate counts at any place in the list, not just as the starting liquid, since the second
    // pitcher must be ready when the player switches to it.
    if (std::find(liquids.begin(), liquids.end(), LiquidType::Chocolate) != liquids.end()) {
        const PitcherType chocolateType = playerDataService.GetCurrentChocolatePitcherType();
        Engine::Ref<PitcherController> chocolate = MakePitcher(chocolateType, currentCup, coffeeController);
        chocolate->ChangeLiquidType(LiquidType::Chocolate, true);
        auto pair = std::make_shared<DoublePitcher>(pitcher, chocolate);
        ownedPitcher = pair;
        // The handle now points to the pair instead of the first pitcher alone. It is built from a
        // weak pointer, so ownedPitcher is what keeps the pair alive after this method returns.
        currentPitcher = PitcherRef(std::weak_ptr<IPitcher>(ownedPitcher));
        pair->Initialize(first == LiquidType::Chocolate ? chocolateType : type, coffeeController);
    }
    // Forced directly, because SetCurrentLiquidType raises nothing for an equal value, and a new
    // pitcher would then not hear of a liquid that is already current.
    CurrentPitcher()->ChangeLiquidType(first, true);
    // One marker serves the whole level; DisposeCoffeeElements clears the handle, and the next
    // level's first pitcher brings a new one.
    if (!coffeeAim) {
        auto aim = RequiredTemplate::Instantiate(Paths::Coffee::CoffeeAim, currentCup->PitcherSpawnPoint())
                       ->GetComponent<::CoffeeAim>();
        coffeeAim = aim;
        if (aim) aim->Initialize(coffeeController, currentPitcher);
    }
}

// The order matters: for a pair the raw pointer leads into the object ownedPitcher holds.
// Releasing that first would leave nothing to call DestroyPitcher on.
void CoffeeService::DestroyPitcher() {
    if (IPitcher* pitcher = CurrentPitcher()) pitcher->DestroyPitcher();
    currentPitcher = {};
    ownedPitcher.reset();
}

void CoffeeService::SetCoffeePictureAndFirstLiquid() {
    if (coffeeController) coffeeController->SetMask(CurrentPictureInfo());
    // The tool must come before the liquid. A change to Liquid makes the surface paint with the
    // milk material, and the liquid change then picks the coffee material if needed; the other way
    // round, a Coffee start would end up on milk.
    SetCurrentToolType(CoffeeToolType::Liquid);
    const std::vector<LiquidType> liquids = CurrentLevelLiquids();
    SetCurrentLiquidType(liquids.empty() ? LiquidType::None : liquids.front());
    // Acts only if the liquid is still None at this point.
    if (coffeeController) coffeeController->OnStartLevel();
}

void CoffeeService::ResetActiveLevelProgress() {
    SetCoffeePictureAndFirstLiquid();
    if (IPitcher* pitcher = CurrentPitcher()) pitcher->ResetPosition();
}

// The new handle is stored before the test, so a template without the component leaves no
// decorator. Without a surface, mesh and point are passed as null.
void CoffeeService::DecorateCoffee() {
    auto decorator = RequiredTemplate::Instantiate(Paths::Coffee::CoffeeDecorator)->GetComponent<::CoffeeDecorator>();
    coffeeDecorator = decorator;
    if (!decorator) return;
    Engine::Ref<::CoffeeSurfaceMesh> mesh = coffeeController ? coffeeController->CoffeeSurfaceMesh() : nullptr;
    Engine::Ref<Engine::Transform> point = coffeeController ? coffeeController->DecoratorPoint() : nullptr;
    decorator->Initialize(mesh, point, currentCup);
}

// Runs on the Result state. Cup and surface stay, so the next PutCup of the same type can reuse
// them.
void CoffeeService::DisposeCoffeeElements() {
    DestroyPitcher();
    stickTwister->Dispose();
    if (coffeeAim) Engine::Object::Destroy(coffeeAim->gameObject());
    coffeeAim = {};
    // After a twist the tool is still Stick; going back to Liquid lets contact raise the drink's
    // level again.
    SetCurrentToolType(CoffeeToolType::Liquid);
    if (coffeeController) coffeeController->ClearMasks();
}

// ---- Aim and developer hooks.

void CoffeeService::SetAimPosition(Engine::Vector3 position) {
    if (coffeeAim) coffeeAim->SetPosition(position);
}

void CoffeeService::SetAimVisible(bool visible) {
    if (coffeeAim) coffeeAim->SetVisible(visible);
}

// The surface only stores the new height here; its next in-game frame moves the mesh.
void CoffeeService::FillCoffee() {
    auto manager = GameManager::InstanceIfExist();
    if (!manager || manager->CurrentGameStateType() != GameStateType::CoffeeDraw || !coffeeController) return;
    coffeeController->Fill();
}

// The surface queues the liquids and paints one per render, so the full picture takes several
// frames to appear.
void CoffeeService::HackFillPerfectMasks() {
    auto manager = GameManager::InstanceIfExist();
    if (!manager || manager->CurrentGameStateType() != GameStateType::CoffeeDraw || !coffeeController) return;
    coffeeController->FillPerfectMasks();
}

// ---- Properties.

CoffeeSurfaceData::PictureInfo CoffeeService::CurrentPictureInfo() const {
    // Unlike CurrentLevelLiquids, which answers an absent level with an empty list, this throws:
    // there is no neutral picture to return.
    auto level = levelService ? levelService->CurrentLevelInfo() : nullptr;
    if (!level) throw Core::InvalidOperationException("There is no current level.");
    return Data::CoffeeSurface()->GetPictureInfo(LevelInfoExtensions::GetSurfacePictureType(*level));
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

void CoffeeService::SetCachedCurrentPreviewCup(Engine::Ref<Engine::Sprite> sprite) {
    if (sprite == cachedCurrentCoffeePreview) return;
    cachedCurrentCoffeePreview = std::move(sprite);
    OnPreviewPictureChanged.Raise(*this);
}

// ---- Reactions.

void CoffeeService::HandleSettingsUpdated(UaService& sender) {
    const CupType playerCup = playerDataService.CurrentCup();
    const PitcherType playerPitcher = playerDataService.CurrentPitcher();
    // Without a developer's cup the player's is passed, but PutCup may still prefer the level's
    // custom cup.
    PutCup(sender.CustomCupType() != CupType::None ? sender.CustomCupType() : playerCup);
    auto manager = GameManager::InstanceIfExist();
    // A pitcher is remade only while drawing. The level then starts over, since the new pitcher
    // needs its liquid and start position and a new surface needs its masks.
    if (manager && manager->CurrentGameStateType() == GameStateType::CoffeeDraw) {
        CreatePitcher(sender.CustomPitcherType() != PitcherType::None ? sender.CustomPitcherType() : playerPitcher);
        ResetActiveLevelProgress();
        if (auto screens = Services::Screen()) {
            if (auto game = screens->ShowScreen(ScreenType::Game).As<GameScreen>()) {
                game->RefreshButtons(CurrentLevelLiquids());
            }
        }
    }
    // PutCup may have returned the standing cup without touching it, so the colours are applied
    // again here in either case.
    SetSurfaceTheme(CurrentSurfaceType());
}

// The marker shows in CoffeeDraw alone, so a branch can pass its own state and the marker is
// hidden everywhere else.
void CoffeeService::SetAimShown(GameStateType state) { SetAimVisible(state == GameStateType::CoffeeDraw); }

void CoffeeService::HideGesturesScreen() {
    if (auto screens = Services::Screen()) screens->HideScreen(ScreenType::Gestures);
}

// Dispose on the twister also runs in states where no stick was made, so it has to accept such
// calls.
void CoffeeService::HandleGameStateChanged(GameStateType state) {
    switch (state) {
        case GameStateType::LaunchLevel:
            chosenSprinkle = SprinkleType::None;
            HideGesturesScreen();
            stickTwister->Dispose();
            SetAimShown(state);
            break;
        case GameStateType::CoffeeDraw:
            // The pitcher may be absent, for instance when the state changes before CreatePitcher
            // has run.
            if (IPitcher* pitcher = CurrentPitcher()) pitcher->UpdatePitcherControllerState(state);
            HideGesturesScreen();
            stickTwister->Dispose();
            SetAimShown(state);
            break;
        case GameStateType::CoffeeTwist: {
            if (IPitcher* pitcher = CurrentPitcher()) pitcher->SetPitcherVisibility(false);
            // Puts the surface on its twisting material and stops contact from filling the cup,
            // before the stick is made.
            SetCurrentToolType(CoffeeToolType::Stick);
            // Without a cup there is no drink to twist (nor to decorate below): no stick and no stick screens.
            if (currentCup) {
                stickTwister->Initialize(coffeeController, currentCup->PitcherSpawnPoint());
                if (auto screens = Services::Screen()) {
                    // Closing must come first, or it would also close the gestures and tutorial
                    // screens opened next.
                    screens->CloseAll();
                    if (auto gestures = screens->ShowScreen(ScreenType::Gestures).As<GesturesScreen>()) {
                        gestures->Initialize();
                    }
                    screens->ShowScreen(ScreenType::TextTutorial);
                }
            }
            // Told of the state only after the stick and its screens are set up; the decoration
            // phase keeps the same order.
            if (IPitcher* pitcher = CurrentPitcher()) pitcher->UpdatePitcherControllerState(state);
            SetAimShown(state);
            break;
        }
        case GameStateType::CoffeeDecor:
            if (IPitcher* pitcher = CurrentPitcher()) pitcher->SetPitcherVisibility(false);
            if (currentCup) DecorateCoffee();
            if (IPitcher* pitcher = CurrentPitcher()) pitcher->UpdatePitcherControllerState(state);
            HideGesturesScreen();
            stickTwister->Dispose();
            SetAimShown(state);
            break;
        case GameStateType::Result:
            // Destroys the aim marker as well, which is why this branch has no SetAimShown call.
            DisposeCoffeeElements();
            HideGesturesScreen();
            stickTwister->Dispose();
            break;
        default:
            HideGesturesScreen();
            stickTwister->Dispose();
            SetAimShown(state);
            break;
    }
}
