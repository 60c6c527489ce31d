// The states of the game-state machine; other code and stored data use the numbers.
#pragma once

#include "core/enums/EnumNames.h"

enum class GameStateType {
    None = 0,  // before the first state change
    Menu = 1,
    LaunchLevel = 2,
    CoffeeDraw = 3,
    CoffeeTwist = 4,
    CoffeeDecor = 5,
    CoffeeObservation = 6,
    Result = 7,
};

BREWDOCK_ENUM_MEMBERS(GameStateType, None, Menu, LaunchLevel, CoffeeDraw, CoffeeTwist, CoffeeDecor, CoffeeObservation,
                      Result)

namespace GameStateExtensions {
// The three states in which the drink is worked on; the gameplay components act only in these.
constexpr bool IsInGameState(GameStateType state) {
    return state == GameStateType::CoffeeDraw || state == GameStateType::CoffeeTwist ||
           state == GameStateType::CoffeeDecor;
}
}  // namespace GameStateExtensions
