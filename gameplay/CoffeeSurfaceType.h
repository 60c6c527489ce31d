// The kinds of drink surface a level is drawn on.
#pragma once

#include "core/enums/EnumNames.h"

enum class CoffeeSurfaceType {
    None = 0,
    Brown = 1,
    Dark = 2,
    Green = 3,
    Light = 4,
    Pink = 5,
    Gold = 6,
    Pancake = 7,
    Dark_red = 8,
};

BREWDOCK_ENUM_MEMBERS(CoffeeSurfaceType, None, Brown, Dark, Green, Light, Pink, Gold, Pancake, Dark_red)
