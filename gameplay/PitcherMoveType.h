// How a pitcher follows the player; the pitcher's move controller names it PitcherMoveController::MoveType.
#pragma once

#include "core/enums/EnumNames.h"

// Gestures is the stick's control in the twist stage and has no pitcher mode.
enum class PitcherMoveType {
    None = 0,
    FingerMove = 1,
    TouchMove = 2,
    Gestures = 3,
    FollowMove = 4,
};

BREWDOCK_ENUM_MEMBERS(PitcherMoveType, None, FingerMove, TouchMove, Gestures, FollowMove)
