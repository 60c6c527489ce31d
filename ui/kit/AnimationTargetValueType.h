// Which value of a declarative tween to go to: Start selects its start value, anything else its target value.
#pragma once

#include "core/enums/EnumNames.h"

enum class AnimationTargetValueType {
    None = 0,
    Target = 1,
    Start = 2,
};

BREWDOCK_ENUM_MEMBERS(AnimationTargetValueType, None, Target, Start)
