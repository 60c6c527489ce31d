// This game's credentials at the cross-promotion server for one store. Never logged.
#pragma once

#include <string>

namespace CrossPromo {

struct PlatformSettings {
    std::string AppId;
    std::string SecretKey;

    bool IsComplete() const { return !AppId.empty() && !SecretKey.empty(); }
};

}  // namespace CrossPromo
