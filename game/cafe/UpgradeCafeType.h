// The kinds of café furniture and equipment that go up in object level as the café is upgraded.
#pragma once

#include "core/enums/EnumNames.h"

enum class UpgradeCafeType {
    None = 0,
    Table = 1,
    Chair = 2,
    Rug = 3,
    Lamp = 4,
    Doors = 5,
    Ceiling = 6,
    Floor = 7,
    Background = 8,
    Decor1 = 9,
    Walls = 10,
    Windows = 11,
    Decor2 = 12,
    BarCounter = 13,
    Flags = 14,
    Shelf1 = 15,
    Shelf2 = 16,
    Pictures = 17,
    CoffeeMachine = 18,
    TableFood = 19,
    Chair2 = 20,
};

BREWDOCK_ENUM_MEMBERS(UpgradeCafeType, None, Table, Chair, Rug, Lamp, Doors, Ceiling, Floor, Background, Decor1, Walls,
                      Windows, Decor2, BarCounter, Flags, Shelf1, Shelf2, Pictures, CoffeeMachine, TableFood, Chair2)
