// The tool the player works the drink with: the pitcher's liquid or the stick.
#pragma once

#include "core/enums/EnumNames.h"

enum class CoffeeToolType {
    None = 0,
    Liquid = 1,
    Stick = 2,
};

BREWDOCK_ENUM_MEMBERS(CoffeeToolType, None, Liquid, Stick)
