// The colour themes of a level.
#pragma once

#include "core/enums/EnumNames.h"

enum class ThemeType {
    None = 0,
    First = 1,
    Second = 2,
    Third = 3,
    Fourth = 4,
    Fifth = 5,
    Six = 6,
    Seven = 7,
};

BREWDOCK_ENUM_MEMBERS(ThemeType, None, First, Second, Third, Fourth, Fifth, Six, Seven)
