// The device's network status, numbered as the native library reports it.
#pragma once

#include <cstdint>

namespace Modules::General {

// A number outside 0 to 2 from the library is kept and passed on unchanged.
enum class NetworkStatus : int32_t { NotReachable = 0, ReachableViaWwan = 1, ReachableViaWiFi = 2 };

}  // namespace Modules::General
