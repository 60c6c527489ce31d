// How the stick of the twist stage is driven.
#pragma once

#include "core/enums/EnumNames.h"

enum class StickControlType {
    None = 0,
    Gesture = 1,
    Tap = 2,
    TapByOne = 3,
};

BREWDOCK_ENUM_MEMBERS(StickControlType, None, Gesture, Tap, TapByOne)

namespace StickControlExtensions {
// True for the two tap controls.
constexpr bool IsTapControl(StickControlType type) {
    return type == StickControlType::Tap || type == StickControlType::TapByOne;
}
}  // namespace StickControlExtensions
