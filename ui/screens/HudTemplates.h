// The templates of the in-level HUD: the game screen, its liquid button and the match-finish prompt, registered
// under their resource paths.
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace HudTemplates {

Engine::Ref<Engine::GameObject> BuildGameScreen();
Engine::Ref<Engine::GameObject> BuildLiquidButton();
Engine::Ref<Engine::GameObject> BuildMatchFinishScreen();
void Register();

}  // namespace HudTemplates
