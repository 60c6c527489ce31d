// The cross-promotion ad formats.
#pragma once

#include "core/enums/EnumNames.h"

namespace CrossPromo {

enum class AdType { Interstitial = 0, InGameVideo = 1 };
BREWDOCK_ENUM_MEMBERS(AdType, Interstitial, InGameVideo)

}  // namespace CrossPromo
