// The shop's hand-over and its stand-in template, whose close button returns to the screen below.
#include "ui/screens/CollectionsScreen.h"

#include "game/flow/Services.h"
#include "ui/screens/ResultMenuTemplates.h"

void CollectionsScreen::Initialize(ShopCollectionController::TabType openTab) { tab = openTab; }

Engine::Ref<Engine::GameObject> CollectionsScreen::BuildTemplate() {
    auto root = ResultMenuTemplates::StandInScreen("Gui_Screens_collections", "COLLECTIONS", [] {
        if (auto screens = Services::Screen()) screens->HideScreen(ScreenType::Collections);
    });
    root->AddComponent<CollectionsScreen>();
    return root;
}
