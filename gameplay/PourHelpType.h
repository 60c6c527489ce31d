// How much the game helps the player keep the pour inside the current liquid's mask.
#pragma once

#include "core/enums/EnumNames.h"

enum class PourHelpType {
    None = 0,
    ShowOutOfMask = 1,           // the aim marker shows whether the pitcher is over the mask
    RestrictStartOutOfMask = 2,  // no pour outside the mask until the stroke has touched it
    RestrictPourOutOfMask = 3,   // no pour outside the mask at all
};

BREWDOCK_ENUM_MEMBERS(PourHelpType, None, ShowOutOfMask, RestrictStartOutOfMask, RestrictPourOutOfMask)
