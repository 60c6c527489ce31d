// The result screen's score, its close button and its template.
#include "ui/screens/ResultScreen.h"

#include "engine/resources/Resources.h"
#include "game/flow/GameManager.h"
#include "game/flow/Paths.h"

void ResultScreen::Initialize(float progress, bool isBonus) {
    progressPercent = progress;
    isBonusLevel = isBonus;
}

void ResultScreen::CloseButton_OnClick() { GameManager::Instance()->SetGameState(GameStateType::Menu); }

Engine::Ref<Engine::GameObject> ResultScreen::BuildTemplate() {
    auto root = Engine::GameObject::Create("Gui_Screens_result");
    root->AddComponent<ResultScreen>();
    return root;
}

void ResultScreen::RegisterTemplate() {
    Engine::Resources::RegisterTemplate(Paths::Gui::GetScreenPathByType(ScreenType::Result),
                                        &ResultScreen::BuildTemplate);
}
