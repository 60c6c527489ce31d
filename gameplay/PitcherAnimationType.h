// The pitcher's animations; the animation controller names it PitcherAnimationController::AnimationType.
#pragma once

#include "core/enums/EnumNames.h"

enum class PitcherAnimationType {
    None = 0,
    Appear = 1,       // the drawing stage starts
    Hide = 2,         // the pitcher leaves
    ChangeColor = 3,  // the poured liquid changes
    ReplaceShow = 4,  // the incoming pitcher of a swap
    ReplaceHide = 5,  // the outgoing pitcher of a swap
};

BREWDOCK_ENUM_MEMBERS(PitcherAnimationType, None, Appear, Hide, ChangeColor, ReplaceShow, ReplaceHide)
