// The creatives of an interstitial, in the order a screen may show them; Banner is the still end card.
#pragma once

#include "core/enums/EnumNames.h"

namespace CrossPromo {

enum class TypeOfCreative { None = 0, Video = 1, PlayableAd = 2, Banner = 3 };
BREWDOCK_ENUM_MEMBERS(TypeOfCreative, None, Video, PlayableAd, Banner)

}  // namespace CrossPromo
