// The gift reveal's hand-over and its stand-in template, whose close button goes back to the menu.
#include "ui/screens/GachaScreen.h"

#include "game/flow/GameManager.h"
#include "game/flow/Services.h"
#include "ui/screens/ResultMenuTemplates.h"

void GachaScreen::Initialize(State openState, CollectionsData::GiftType gift) {
    state = openState;
    giftType = gift;
}

Engine::Ref<Engine::GameObject> GachaScreen::BuildTemplate() {
    auto root = ResultMenuTemplates::StandInScreen("Gui_Screens_gacha", "GIFT", [] {
        if (auto screens = Services::Screen()) screens->HideScreen(ScreenType::Gacha);
        GameManager::Instance()->SetGameState(GameStateType::Menu);
    });
    root->AddComponent<GachaScreen>();
    return root;
}
