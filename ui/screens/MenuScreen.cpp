// The menu's start button and its template.
#include "ui/screens/MenuScreen.h"

#include "engine/resources/Resources.h"
#include "game/flow/GameManager.h"
#include "game/flow/Paths.h"

void MenuScreen::StartGameButton_OnClick() { GameManager::Instance()->SetGameState(GameStateType::LaunchLevel); }

Engine::Ref<Engine::GameObject> MenuScreen::BuildTemplate() {
    auto root = Engine::GameObject::Create("Gui_Screens_menu");
    root->AddComponent<MenuScreen>();
    return root;
}

void MenuScreen::RegisterTemplate() {
    Engine::Resources::RegisterTemplate(Paths::Gui::GetScreenPathByType(ScreenType::Menu), &MenuScreen::BuildTemplate);
}
