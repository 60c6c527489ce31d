// The store filter of a start-up queue entry (the name's spelling is the configuration's own).
#pragma once

#include "framework/PlatformInfo.h"

namespace Modules::General::InitializationQueue {

enum class SupportedPlarforms { None = 0, iOS = 1, Google = 2, Huawei = 4, Amazon = 8, WebGl = 16, All = 31 };

constexpr SupportedPlarforms operator|(SupportedPlarforms a, SupportedPlarforms b) {
    return static_cast<SupportedPlarforms>(static_cast<int>(a) | static_cast<int>(b));
}

// Whether an entry with these platforms runs for the store target: GooglePlay needs Google, Amazon needs Amazon,
// Huawei needs Huawei; any other target runs no entry.
constexpr bool IsSupportedOn(SupportedPlarforms platforms, AndroidTarget target) {
    SupportedPlarforms needed = SupportedPlarforms::None;
    switch (target) {
        case AndroidTarget::GooglePlay:
            needed = SupportedPlarforms::Google;
            break;
        case AndroidTarget::Amazon:
            needed = SupportedPlarforms::Amazon;
            break;
        case AndroidTarget::Huawei:
            needed = SupportedPlarforms::Huawei;
            break;
        default:
            return false;
    }
    return (static_cast<int>(platforms) & static_cast<int>(needed)) != 0;
}

}  // namespace Modules::General::InitializationQueue
