// The scripted player's presses and its report.
#include "app/Autoplay.h"

#include <iostream>

#include "core/text/NumberFormat.h"
#include "engine/loop/Application.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "game/flow/GameManager.h"
#include "game/flow/Services.h"
#include "game/progress/PlayerDataService.h"
#include "ui/screens/ChestsScreen.h"
#include "ui/screens/GachaScreen.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ResultScreen.h"
#include "ui/screens/ScreenService.h"
#include "ui/screens/SprinkleChoiceScreen.h"

void Autoplay::Attach(int count) {
    auto player = Engine::GameObject::Create("Autoplay")->AddComponent<Autoplay>();
    player->levels = count;
    player->pngFolder = std::filesystem::path(Engine::Application::temporaryCachePath()) / "drinks";
}

void Autoplay::Awake() { harness = gameObject()->AddComponent<DrawingHarness>(); }

void Autoplay::Update() {
    auto manager = GameManager::InstanceIfExist();
    if (!manager || !harness) return;
    const auto state = manager->CurrentGameStateType();
    if (static_cast<int>(state) != lastState) {
        lastState = static_cast<int>(state);
        stateFrames = 0;
    }
    ++stateFrames;
    if (state == GameStateType::CoffeeDraw && !drawingStarted) {
        drawingStarted = true;
        if (auto player = Services::PlayerData()) levelNumber = player->Level();
        harness->PlayRunningLevel(pngFolder);
    }
    if (drawingStarted && harness->IsDone()) {
        drawingStarted = false;
        Report();
        return;
    }
    PressWhenShown();
}

void Autoplay::PressWhenShown() {
    auto screens = Services::Screen();
    if (!screens || stateFrames < ButtonFrames) return;
    if (auto menu = screens->GetActiveScreen<MenuScreen>(ScreenType::Menu)) {
        Press(menu->startGameButton);
    } else if (auto choice = screens->GetActiveScreen<SprinkleChoiceScreen>(ScreenType::SprinkleChoice)) {
        if (!choice->Variants().empty()) choice->Choose(choice->Variants().front());
    } else if (auto result = screens->GetActiveScreen<ResultScreen>(ScreenType::Result)) {
        // The gallery's news first, then "no thanks" on the star panel and on the money panel; the money's flight
        // closes the screen. A button still fading in is waited for, as a player would.
        if (!Press(result->closeGalleryNewButton) && result->buttonNoThanks) {
            Press(result->buttonNoThanks->noThanksButton);
        }
    } else if (auto gift = screens->GetActiveScreen<GachaScreen>(ScreenType::Gacha)) {
        // The chest first, then the free claim; a gift offered for a video is refused, no video is watched.
        if (!Press(gift->giftsButton) && !Press(gift->claimButton) && gift->buttonNoThanks) {
            Press(gift->buttonNoThanks->noThanksButton);
        }
    } else if (auto room = screens->GetActiveScreen<ChestsScreen>(ScreenType::ChestsRoom)) {
        // A closed chest while keys last, the prize's collect when it shows, then "no thanks"; no video.
        bool pressed = Press(room->_get);
        for (const auto& chest : room->_chests) {
            if (pressed || !chest || !Services::PlayerData() || Services::PlayerData()->Keys() <= 0) break;
            pressed = Press(chest->Button());
        }
        if (!pressed) Press(room->_noThanks);
    } else {
        PressCloseOfTopScreen(*screens);
    }
    stateFrames = 0;
}

bool Autoplay::Press(const Engine::Ref<Engine::UI::Button>& button) {
    if (!button || !button->isActiveAndEnabled() || !button->IsInteractable()) return false;
    button->onClick().Invoke();
    return true;
}

// The other screens a level may lead to after its result (the rate-us popup) are left by their close button.
void Autoplay::PressCloseOfTopScreen(ScreenService& screens) {
    if (screens.ActiveScreens().empty()) return;
    const Engine::Ref<BaseScreen> top = screens.ActiveScreens().back();
    if (!top) return;
    const Engine::Ref<Engine::Transform> close = top->transform()->Find("CloseButton");
    if (!close) return;
    Press(close->gameObject()->GetComponent<Engine::UI::Button>());
}

void Autoplay::Report() {
    const DrawingHarness::Outcome& outcome = harness->Result();
    if (!outcome.error.empty()) {
        std::cerr << "brewdock: " << outcome.error << std::endl;
        Engine::Application::Quit(1);
        return;
    }
    ++played;
    std::cout << "brewdock: level " << levelNumber << ": " << outcome.picture << ": score "
              << Core::FormatNumber(static_cast<double>(outcome.score), "F3") << ", " << outcome.stars
              << (outcome.stars == 1 ? " star" : " stars") << "; the finished drink is at " << outcome.png.string()
              << std::endl;
    if (played >= levels) Engine::Application::Quit(0);
}
