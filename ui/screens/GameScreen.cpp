// The game screen's liquid buttons and its template.
#include "ui/screens/GameScreen.h"

#include "engine/resources/Resources.h"
#include "game/flow/Paths.h"
#include "game/flow/Services.h"
#include "gameplay/CoffeeService.h"

void GameScreen::Initialize(const std::vector<LiquidType>& availableLiquids, LiquidType current) {
    selectedLiquid = current;
    RefreshButtons(availableLiquids);
}

void GameScreen::RefreshButtons(const std::vector<LiquidType>& availableLiquids) {
    buttonLiquids.clear();
    if (availableLiquids.size() > 1) buttonLiquids = availableLiquids;
}

void GameScreen::OnLiquidButton(LiquidType liquid) {
    selectedLiquid = liquid;
    if (auto coffee = Services::Coffee()) coffee->SetCurrentLiquidType(liquid);
}

Engine::Ref<Engine::GameObject> GameScreen::BuildTemplate() {
    auto root = Engine::GameObject::Create("Gui_Screens_game");
    root->AddComponent<GameScreen>();
    return root;
}

void GameScreen::RegisterTemplate() {
    Engine::Resources::RegisterTemplate(Paths::Gui::GetScreenPathByType(ScreenType::Game), &GameScreen::BuildTemplate);
}
