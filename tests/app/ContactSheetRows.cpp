// How each screen of the contact sheet is reached: along the scripted player's road, or opened over the menu.
#include "tests/app/ContactSheetRows.h"

#include "core/enums/EnumNames.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "game/cafe/CafeService.h"
#include "game/cafe/CafeUpgradeData.h"
#include "game/cafe/characters/CharacterService.h"
#include "game/flow/Data.h"
#include "game/flow/GameManager.h"
#include "game/flow/Paths.h"
#include "game/flow/Services.h"
#include "game/levels/LevelService.h"
#include "game/levels/LevelsData.h"
#include "game/progress/PlayerDataService.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/CollectionsScreen.h"
#include "ui/screens/DecorationUnlockScreen.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/RateUsFeedbackPopupScreen.h"
#include "ui/screens/ResultScreen.h"
#include "ui/screens/ScreenService.h"

namespace {

// Frames the level road may take to the next awaited moment: a whole level with its result is about 2700.
constexpr int kRoadFrames = 6000;
// Frames an opened screen is given to play its appearing animation before it is taken.
constexpr int kSettleFrames = 60;

std::shared_ptr<ScreenService> Screens() { return Services::Screen(); }

bool IsOpen(ScreenType type) {
    Engine::Ref<BaseScreen> screen;
    auto screens = Screens();
    return screens && screens->IsExistsScreen(type, screen);
}

bool InState(GameStateType state) {
    auto manager = GameManager::InstanceIfExist();
    return manager && manager->CurrentGameStateType() == state;
}

// As a tap would: only a shown button that takes taps.
bool Press(const Engine::Ref<Engine::UI::Button>& button) {
    if (!button || !button->isActiveAndEnabled() || !button->IsInteractable()) return false;
    button->onClick().Invoke();
    return true;
}

// Where the game stood instead: its state and open screens.
std::string Whereabouts() {
    auto manager = GameManager::InstanceIfExist();
    std::string text = " (state " + (manager ? Core::EnumName(manager->CurrentGameStateType()) : "none") + ", screens";
    if (auto screens = Screens()) {
        for (const auto& screen : screens->ActiveScreens())
            text += " " + (screen ? Core::EnumName(screen->Type()) : "?");
    }
    return text + ")";
}

std::string Awaited(ContactSheetGame& game, const std::function<bool()>& done, int limit, const std::string& what) {
    if (game.RunUntil(done, limit)) return "";
    return (game.HasQuit() ? "the game quit before " + what
                           : what + " did not happen within " + std::to_string(limit) + " frames") +
           Whereabouts();
}

// Opens a screen through the stack over whatever shows, then lets it settle.
std::function<std::string(ContactSheetGame&)> Open(ScreenType type,
                                                   std::function<void(const Engine::Ref<BaseScreen>&)> setUp = {}) {
    return [type, setUp](ContactSheetGame& game) -> std::string {
        auto screen = Screens()->ShowScreen(type);
        if (!screen) return "the screen stack gave no screen";
        if (setUp) setUp(screen);
        game.Frames(kSettleFrames);
        return IsOpen(type) ? "" : "the screen closed while it settled";
    };
}

std::function<void(ContactSheetGame&)> Hide(ScreenType type) {
    return [type](ContactSheetGame& game) {
        Screens()->HideScreen(type);
        game.Frames(2);
    };
}

// Presses one of the menu's buttons and waits for the screen it leads to.
std::function<std::string(ContactSheetGame&)> FromMenu(Engine::Ref<Engine::UI::Button> MenuScreen::*button,
                                                       ScreenType leadsTo) {
    return [button, leadsTo](ContactSheetGame& game) -> std::string {
        auto menu = Screens()->GetActiveScreen<MenuScreen>(ScreenType::Menu);
        if (!menu) return "the menu is not open";
        if (!Press((*menu).*button)) return "its menu button is not shown";
        const std::string waited = Awaited(
            game, [leadsTo] { return IsOpen(leadsTo); }, 120, "the screen opening");
        if (!waited.empty()) return waited;
        game.Frames(kSettleFrames);
        return "";
    };
}

std::function<std::string(ContactSheetGame&)> CafeAtLevel(int level) {
    return [level](ContactSheetGame& game) -> std::string {
        Services::Cafe()->SetCafeUpgradeLevel(level);
        game.Frames(kSettleFrames);
        return Services::PlayerData()->CafeUpgradeLevel() == level ? "" : "the café stayed at another level";
    };
}

std::function<std::string(ContactSheetGame&)> Shop(CollectionTabType tab) {
    return Open(ScreenType::Collections,
                [tab](const Engine::Ref<BaseScreen>& screen) { screen.As<CollectionsScreen>()->Initialize(tab); });
}

std::function<std::string(ContactSheetGame&)> RateUs(bool rating) {
    return Open(ScreenType::RateUs, [rating](const Engine::Ref<BaseScreen>& screen) {
        screen.As<RateUsFeedbackPopupScreen>()->SetRateState(rating);
    });
}

// The popup the no-internet row opened, for its leave to close.
Engine::Ref<Modules::General::BasePopup> shownPopup;

bool HasStick(const LevelInfo& level) {
    for (const LevelToolInfo& tool : level.tools) {
        if (tool.toolType == CoffeeToolType::Stick) return true;
    }
    return false;
}

// The road after the first level (two liquids with a key, launched at once for a fresh player): the second, the
// first decorated one, with a second topping owned so the choice opens; the third, the first bonus level, made a
// decorated stick level of the table (its customer kept) so the twist and the decorating tutorial, which a chosen
// topping skips, are reached in a short run.
std::string PrepareRoad() {
    auto levels = Data::Levels();
    if (!levels || levels->BonusLevels().empty()) return "the level table has no bonus level";
    std::shared_ptr<LevelInfo> stick;
    for (const auto& level : levels->GetAllLevels()) {
        if (HasStick(*level)) {
            stick = level;
            break;
        }
    }
    if (!stick) return "the level table has no stick level";
    LevelInfo& bonus = *levels->BonusLevels().front();
    const CharacterType customer = bonus.characterType;
    bonus = *stick;
    bonus.characterType = customer;
    bonus.isDecoratable = true;
    Services::PlayerData()->UnlockSprinkles({SprinkleType::Marshmallows});
    return "";
}

}  // namespace

std::vector<SheetRow> ContactSheetRows() {
    using Tab = CollectionTabType;
    return {
        {"loader",
         [](ContactSheetGame& game) {
             return Awaited(
                 game,
                 [] {
                     auto manager = GameManager::InstanceIfExist();
                     return manager && manager->loader && manager->loader->gameObject()->activeInHierarchy();
                 },
                 5, "the loader showing");
         }},
        {"drawing, HUD and key",
         [](ContactSheetGame& game) -> std::string {
             std::string waited = Awaited(
                 game, [] { return InState(GameStateType::CoffeeDraw); }, kRoadFrames, "the first drawing");
             if (!waited.empty()) return waited;
             // The pour under way, the key still on the drink: the stream collects it soon after.
             game.Frames(60);
             return Services::Level()->KeyHelper().ExistsInGameKey() ? "" : "the level's key was not in play";
         }},
        {"observation",
         [](ContactSheetGame& game) {
             std::string waited = Awaited(
                 game, [] { return InState(GameStateType::CoffeeObservation); }, kRoadFrames, "the observation");
             game.Frames(kSettleFrames);
             return waited;
         }},
        {"result: stars",
         [](ContactSheetGame& game) {
             std::string waited = Awaited(
                 game, [] { return IsOpen(ScreenType::Result); }, kRoadFrames, "the result screen");
             game.PauseScriptedPlayer(true);
             // The stars paid, flown and counted.
             game.Frames(300);
             return waited;
         }},
        {"result: new in gallery",
         [](ContactSheetGame& game) -> std::string {
             // A short run crosses no star border of the gallery, so the window opens with the ordered picture.
             auto result = Screens()->GetActiveScreen<ResultScreen>(ScreenType::Result);
             if (!result) return "the result screen is not open";
             result->ShowNewGalleryUnlockedWindow(result->pictureCoffeeImage->sprite());
             game.Frames(2 * kSettleFrames);
             return result->galleryWindowRoot->activeInHierarchy() ? "" : "the gallery window did not open";
         },
         [](ContactSheetGame& game) {
             Screens()->GetActiveScreen<ResultScreen>(ScreenType::Result)->HideGalleryUnlockWindow();
             game.Frames(2);
         }},
        {"result: money",
         [](ContactSheetGame& game) {
             // "No thanks" to the stars' video leads on to the money's.
             Screens()->GetActiveScreen<ResultScreen>(ScreenType::Result)->NoThanksButton_OnClick();
             std::string waited = Awaited(
                 game,
                 [] {
                     auto result = Screens()->GetActiveScreen<ResultScreen>(ScreenType::Result);
                     return result && result->State() == CurrencyType::Money;
                 },
                 600, "the money panel");
             game.Frames(2 * kSettleFrames);
             return waited;
         },
         [](ContactSheetGame& game) { game.PauseScriptedPlayer(false); }},
        {"menu, cafe level 1",
         [](ContactSheetGame& game) {
             std::string waited = Awaited(
                 game, [] { return InState(GameStateType::Menu) && IsOpen(ScreenType::Menu); }, kRoadFrames,
                 "the menu");
             // The scripted player waits while the menu's other screens are opened over it.
             game.PauseScriptedPlayer(true);
             if (!waited.empty()) return waited;
             // The served customer gone with the drink, the next one at the counter with the order.
             waited = Awaited(
                 game,
                 [] {
                     auto line = Services::Character();
                     return line && !line->GoneCharacter() && !line->IsQueueMoving();
                 },
                 kRoadFrames, "the line settling");
             game.Frames(kSettleFrames);
             return waited;
         }},
        {"menu, cafe level 8", CafeAtLevel(8)},
        {"menu, cafe level 15", CafeAtLevel(15), [](ContactSheetGame&) { Services::Cafe()->SetCafeUpgradeLevel(1); }},
        {"settings", FromMenu(&MenuScreen::settingsButton, ScreenType::Settings), Hide(ScreenType::Settings)},
        {"gallery", FromMenu(&MenuScreen::galleryButton, ScreenType::Gallery), Hide(ScreenType::Gallery)},
        {"shop: cups", Shop(Tab::Cups), Hide(ScreenType::Collections)},
        {"shop: pitchers", Shop(Tab::Pitchers), Hide(ScreenType::Collections)},
        {"shop: choc. pitchers", Shop(Tab::ChocolatePitchers), Hide(ScreenType::Collections)},
        {"shop: toppings", Shop(Tab::Sprinkles), Hide(ScreenType::Collections)},
        {"upgrade reveal",
         Open(ScreenType::DecorationUnlock,
              [](const Engine::Ref<BaseScreen>& screen) {
                  auto image = Data::CafeUpgrade()->GetUpgradeImage(2);
                  screen.As<DecorationUnlockScreen>()->Initialize(
                      image ? Engine::Sprite::Create(image) : Engine::Ref<Engine::Sprite>(), [] {});
              }),
         Hide(ScreenType::DecorationUnlock)},
        {"rate us: stars", RateUs(true), Hide(ScreenType::RateUs)},
        {"rate us: way on", RateUs(false), Hide(ScreenType::RateUs)},
        {"gift reveal",
         [](ContactSheetGame& game) -> std::string {
             if (!Screens()->ShowGachaScreen(GachaScreen::State::Gifts, CollectionsData::GiftType::Cup)) {
                 return "the gift reveal did not open";
             }
             game.Frames(kSettleFrames);
             return "";
         },
         Hide(ScreenType::Gacha)},
        {"match finish prompt", Open(ScreenType::MatchFinish), Hide(ScreenType::MatchFinish)},
        {"single chest", Open(ScreenType::SingleChest), Hide(ScreenType::SingleChest), ScreenType::SingleChest},
        {"no internet popup",
         [](ContactSheetGame& game) -> std::string {
             shownPopup = PopupManager::Instance()->ShowMessagePopup();
             if (!shownPopup) return "the popup manager showed nothing";
             game.Frames(kSettleFrames);
             return "";
         },
         [](ContactSheetGame& game) {
             // Closed as its button would, so the menu is alone again before the road starts.
             if (shownPopup) shownPopup->Hide(false);
             game.Frames(kSettleFrames);
         }},
        {"topping choice",
         [](ContactSheetGame& game) {
             std::string waited = PrepareRoad();
             if (!waited.empty()) return waited;
             // Three keys: the result of this level leads to the chest room.
             Services::PlayerData()->SetKeys(PlayerDataService::MaxKeys);
             game.PauseScriptedPlayer(false);
             waited = Awaited(
                 game, [] { return IsOpen(ScreenType::SprinkleChoice); }, kRoadFrames, "the topping choice");
             game.PauseScriptedPlayer(true);
             game.Frames(kSettleFrames);
             return waited;
         },
         [](ContactSheetGame& game) { game.PauseScriptedPlayer(false); }},
        {"chest room",
         [](ContactSheetGame& game) {
             std::string waited = Awaited(
                 game, [] { return IsOpen(ScreenType::Result); }, kRoadFrames, "the second result");
             if (!waited.empty()) return waited;
             // Left by the result's own close, so the scripted player cannot close the room the frame it opens.
             game.PauseScriptedPlayer(true);
             game.Frames(kSettleFrames);
             Screens()->GetActiveScreen<ResultScreen>(ScreenType::Result)->CloseScreen();
             waited = Awaited(
                 game, [] { return IsOpen(ScreenType::ChestsRoom); }, 600, "the chest room");
             game.Frames(kSettleFrames);
             return waited;
         },
         [](ContactSheetGame& game) {
             // Whatever its own close leads to, the road goes on from the menu.
             GameManager::Instance()->SetGameState(GameStateType::Menu);
             game.PauseScriptedPlayer(false);
         },
         ScreenType::ChestsRoom},
        {"stick: gestures",
         [](ContactSheetGame& game) {
             std::string waited = Awaited(
                 game, [] { return IsOpen(ScreenType::Gestures); }, kRoadFrames, "the stick's gestures");
             // The twist's tutorial is over it until the first touch.
             game.Frames(30);
             return waited;
         }},
        {"decorating tutorial",
         [](ContactSheetGame& game) {
             std::string waited = Awaited(
                 game, [] { return InState(GameStateType::CoffeeDecor) && IsOpen(ScreenType::TextTutorial); },
                 kRoadFrames, "the decorating tutorial");
             game.Frames(20);
             return waited;
         }},
    };
}
