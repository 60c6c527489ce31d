// The key's flight paths a level can name.
#pragma once

#include "core/enums/EnumNames.h"

enum class KeyTrajectoryType {
    None = 0,
    Path1 = 1,
    Path2 = 2,
    Path3 = 3,
    Path4 = 4,
    Path5 = 5,
    Path6 = 6,
    Path7 = 7,
    Path8 = 8,
    Path9 = 9,
    Path10 = 10,
};

BREWDOCK_ENUM_MEMBERS(KeyTrajectoryType, None, Path1, Path2, Path3, Path4, Path5, Path6, Path7, Path8, Path9, Path10)
