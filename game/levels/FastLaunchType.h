// Which launches of the game go straight into the first level instead of the menu.
#pragma once

#include "core/enums/EnumNames.h"

enum class FastLaunchType {
    None = 0,
    FirstLaunch = 1,  // only the very first start of a fresh install
    EveryLaunch = 2,
};

BREWDOCK_ENUM_MEMBERS(FastLaunchType, None, FirstLaunch, EveryLaunch)
