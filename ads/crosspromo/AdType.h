// The cross-promotion ad formats.
#pragma once

namespace CrossPromo {

enum class AdType { Interstitial = 0, InGameVideo = 1 };

}  // namespace CrossPromo
