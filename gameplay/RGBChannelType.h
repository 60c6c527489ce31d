// The colour channel of the paint textures a picture's liquid paints into: its place in the picture plus one.
#pragma once

#include "core/enums/EnumNames.h"

enum class RGBChannelType {
    None = 0,
    R = 1,
    G = 2,
    B = 3,
};

BREWDOCK_ENUM_MEMBERS(RGBChannelType, None, R, G, B)
