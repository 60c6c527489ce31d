// The cups the drink is served in; stored in saved progress by number.
#pragma once

#include "core/enums/EnumNames.h"

enum class CupType {
    None = 0,
    Default = 1,
    Bread = 2,
    Cactus = 3,
    Lego = 4,
    Cat = 5,
    Unicorn = 6,
    Question = 7,
    Mario = 8,
    Honey = 9,
    Pancakes = 10,
    Vampire = 11,
};

BREWDOCK_ENUM_MEMBERS(CupType, None, Default, Bread, Cactus, Lego, Cat, Unicorn, Question, Mario, Honey, Pancakes,
                      Vampire)
