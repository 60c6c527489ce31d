// The kinds of particle effect the game creates; the effect service names it VfxService::VfxType.
#pragma once

#include "core/enums/EnumNames.h"

enum class VfxType {
    None = 0,
    ConfettiUi = 1,
    CupSteamInGame = 2,
    ConfettiKey = 3,
    ShinesKey = 4,
    ConfettiNewGallery = 5,
    Poof = 6,
};

BREWDOCK_ENUM_MEMBERS(VfxType, None, ConfettiUi, CupSteamInGame, ConfettiKey, ShinesKey, ConfettiNewGallery, Poof)
