// The pitchers, regular ones and the chocolate pitchers from 50 on; stored by number (10 is not used).
#pragma once

#include "core/enums/EnumNames.h"

// Gives every pitcher an explicit number, so inserting or reordering entries leaves the other
// values unchanged; the pitcher data uses the type as the key of its template and sound maps.
enum class PitcherType {
    None = 0,
    Default = 1,
    Bear = 2,
    Nipple = 3,
    Potion = 4,
    Footsie = 5,
    MilkBox = 6,
    Pelican = 7,
    Whale = 8,
    Lama = 9,
    Honey = 11,
    Shaker = 12,
    ChocolateTube = 50,
    ChocolateNutella = 51,
    ChocolateSmallPack = 52,
    ChocolatePack = 53,
    ChocolateOil = 54,
    ChocolateCanister = 55,
    ChocolateIceCream = 56,
    ChocolateHotSause = 57,
    ChocolateKetchup = 58,
};

// Repeats the enumerators above by name, so a new pitcher has to be added in both lists.
BREWDOCK_ENUM_MEMBERS(PitcherType, None, Default, Bear, Nipple, Potion, Footsie, MilkBox, Pelican, Whale, Lama, Honey,
                      Shaker, ChocolateTube, ChocolateNutella, ChocolateSmallPack, ChocolatePack, ChocolateOil,
                      ChocolateCanister, ChocolateIceCream, ChocolateHotSause, ChocolateKetchup)
