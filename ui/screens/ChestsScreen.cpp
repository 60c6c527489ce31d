// The chest room's hand-over and its stand-in template, whose close button goes back to the menu.
#include "ui/screens/ChestsScreen.h"

#include "game/flow/GameManager.h"
#include "game/flow/Services.h"
#include "ui/screens/ResultMenuTemplates.h"

void ChestsScreen::Initialize(CollectionsData::GiftType prize) { prizeType = prize; }

Engine::Ref<Engine::GameObject> ChestsScreen::BuildTemplate() {
    auto root = ResultMenuTemplates::StandInScreen("Gui_Screens_chests_room", "CHESTS", [] {
        if (auto screens = Services::Screen()) screens->HideScreen(ScreenType::ChestsRoom);
        GameManager::Instance()->SetGameState(GameStateType::Menu);
    });
    root->AddComponent<ChestsScreen>();
    return root;
}
