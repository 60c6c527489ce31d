// The pictures the upgrade reveal shows when a café level is bought.
#pragma once

#include "core/enums/EnumNames.h"

enum class UpgradePictureType {
    None = 0,
    ChairTableChair2 = 1,
    CoffeeMachine = 2,
    Shelf1 = 3,
    Decor1 = 4,
    Pictures = 5,
    Lamp = 6,
    Shelf2 = 7,
    BarCounter = 8,
    RugFlags = 9,
    ChairChair2 = 10,
    CoffeeMachine_01 = 11,
    TableFood = 12,
    Rug = 13,
    Lamp_01 = 14,
};

BREWDOCK_ENUM_MEMBERS(UpgradePictureType, None, ChairTableChair2, CoffeeMachine, Shelf1, Decor1, Pictures, Lamp, Shelf2,
                      BarCounter, RugFlags, ChairChair2, CoffeeMachine_01, TableFood, Rug, Lamp_01)
