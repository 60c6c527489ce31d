// Opening a promoted game's store page from a cross-promotion screen.
#pragma once

#include <string>

namespace CrossPromo {

// Opens "market://details?id=<storeId>" only when the id looks like a package name ("com.maker.game"): a server
// value must not steer the link anywhere else. True when it opened.
bool OpenStorePage(const std::string& storeId);

}  // namespace CrossPromo
