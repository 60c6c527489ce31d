// Why a placement may not show now, as the availability query and the analytics name it.
#pragma once

namespace Modules::Advertising::AdAvailabilityErrorType {

inline constexpr const char* NoAdAvailable = "NoAdAvailable";
inline constexpr const char* AdIsShowing = "AdIsShowing";
inline constexpr const char* NoAdServiceAvailable = "NoAdServiceAvailable";
inline constexpr const char* NoInternet = "NoInternet";
inline constexpr const char* BlockedBy = "BlockedBy_";

}  // namespace Modules::Advertising::AdAvailabilityErrorType
