// The game state as the gameplay components read it each frame: None while no game manager exists.
#pragma once

#include "game/flow/GameManager.h"
#include "game/flow/GameStateType.h"

namespace GameplayState {

inline GameStateType Current() {
    auto manager = GameManager::InstanceIfExist();
    return manager ? manager->CurrentGameStateType() : GameStateType::None;
}

}  // namespace GameplayState
