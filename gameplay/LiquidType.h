// The liquids a picture is poured with; stored and compared by number.
#pragma once

#include "core/enums/EnumNames.h"

// Chocolate needs the chocolate pitcher.
enum class LiquidType {
    None = 0,
    Milk = 1,
    Coffee = 2,
    FrostingBlue = 3,
    Chocolate = 4,
    FrostingPink = 5,
    FrostingYellow = 6,
    FrostingPurple = 7,
    FrostingBrown = 8,
    FrostingRed = 9,
    FrostingGreen = 10,
    Honey = 11,
    RaspberryJam = 12,
    DarkBlue = 13,
    DarkRed = 14,
};

BREWDOCK_ENUM_MEMBERS(LiquidType, None, Milk, Coffee, FrostingBlue, Chocolate, FrostingPink, FrostingYellow,
                      FrostingPurple, FrostingBrown, FrostingRed, FrostingGreen, Honey, RaspberryJam, DarkBlue, DarkRed)
