// The one log line for a remote-configuration value a data asset refuses: it keeps its previous value instead.
#pragma once

#include <string_view>

namespace RemoteValueLog {

// Engine log, every build: "[<asset>]: remote <field> <value> cannot be used; keeping <kept>."
void Rejected(std::string_view asset, std::string_view field, std::string_view value, std::string_view kept);

}  // namespace RemoteValueLog
