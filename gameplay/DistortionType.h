// Which spreading the milk painting uses; chooses the current entry of the distortion settings.
#pragma once

#include "core/enums/EnumNames.h"

enum class DistortionType {
    None = 0,
    UnhinderedSpread = 1,
    ClampedSpread = 2,
};

BREWDOCK_ENUM_MEMBERS(DistortionType, None, UnhinderedSpread, ClampedSpread)
