// The haptic kinds of the vibration facility, named by role.
#pragma once

#include "core/enums/EnumNames.h"

enum class HapticType {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    None = -1,
};

BREWDOCK_ENUM_MEMBERS(HapticType, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None)
