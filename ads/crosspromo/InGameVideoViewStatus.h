// Where the in-game video window stands with its current ad.
#pragma once

#include "core/enums/EnumNames.h"

namespace CrossPromo {

enum class InGameVideoViewStatus {
    NoAdAvailable = 0,
    WaitingForAdAvailable = 1,
    PreparingVideoPlayer = 2,
    Ready = 3,
    Failed = 4,
    Playing = 5
};
BREWDOCK_ENUM_MEMBERS(InGameVideoViewStatus, NoAdAvailable, WaitingForAdAvailable, PreparingVideoPlayer, Ready, Failed,
                      Playing)

}  // namespace CrossPromo
