// A date-time the device services keep in the key-value store, read so that a damaged value never fails a caller.
#pragma once

#include <optional>
#include <string>

#include "core/time/DateTime.h"

namespace Modules::General::DeviceServices {

// The value under key (CustomPlayerPrefs' date-time form), or nothing when absent. A value that does not read
// counts as none and writes one engine-log warning naming the owner and the key.
std::optional<Core::DateTime> ReadStoredDateTime(const std::string& key, const std::string& owner);

}  // namespace Modules::General::DeviceServices
