// The button scale animations the interface kit plays.
#pragma once

#include <cstdint>

#include "core/enums/EnumNames.h"

enum class ScaleType : int32_t {
    None = 0,
    ButtonPointerUp = 1,
    ButtonPointerDown = 2,
};

BREWDOCK_ENUM_MEMBERS(ScaleType, None, ButtonPointerUp, ButtonPointerDown)
