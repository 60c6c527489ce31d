// The customers' enumerations: animation states, ways of leaving, exit effects and swappable face parts.
#pragma once

#include <cstdint>

#include "core/enums/EnumNames.h"

// A customer's animation states (Character::StateType).
enum class CharacterStateType : int32_t {
    None = 0,
    Bow = 1,
    Clapping = 2,
    Idle = 3,
    Thanks = 4,
    Walk = 5,
    Hello = 6,
    TakeCup = 7,
    WalkWithCup = 8,
};

// How a served customer leaves (Character::ExitType).
enum class CharacterExitType : int32_t {
    None = 0,
    TakeCupAndGo = 1,    // walks out with the cup
    ScaleAndEffect = 2,  // shrinks away on the spot, optionally with a particle effect
};

enum class CharacterEffectType : int32_t {
    None = 0,
    Exit = 1,
};

enum class CharacterEmotionObjectType : int32_t {
    None = 0,
    Eyes = 1,
    Mouth = 2,
    Brows = 3,
};

BREWDOCK_ENUM_MEMBERS(CharacterStateType, None, Bow, Clapping, Idle, Thanks, Walk, Hello, TakeCup, WalkWithCup)
BREWDOCK_ENUM_MEMBERS(CharacterExitType, None, TakeCupAndGo, ScaleAndEffect)
BREWDOCK_ENUM_MEMBERS(CharacterEffectType, None, Exit)
BREWDOCK_ENUM_MEMBERS(CharacterEmotionObjectType, None, Eyes, Mouth, Brows)
