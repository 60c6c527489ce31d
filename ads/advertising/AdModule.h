// The kinds of ad the advertising manager shows; the numbers are single bits.
#pragma once

#include "core/enums/EnumNames.h"
#include "core/types/TypeOf.h"

namespace Modules::Advertising {

enum class AdModule {
    None = 0,
    RewardedVideo = 1,
    Interstitial = 2,
    Banner = 4,
};

BREWDOCK_ENUM_MEMBERS(AdModule, None, RewardedVideo, Interstitial, Banner)
BREWDOCK_ENUM(AdModule, "Modules.Advertising", "AdModule") {
    type.Value("None", AdModule::None)
        .Value("RewardedVideo", AdModule::RewardedVideo)
        .Value("Interstitial", AdModule::Interstitial)
        .Value("Banner", AdModule::Banner);
}

}  // namespace Modules::Advertising
