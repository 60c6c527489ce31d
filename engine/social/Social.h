// The engine's social entry: the one platform social calls go to, set by whoever activates a platform.
#pragma once

#include <memory>

#include "engine/social/ISocialPlatform.h"

namespace Engine {

// Any thread may read or set the slot.
class Social {
public:
    Social() = delete;

    // None until a platform is activated.
    static std::shared_ptr<ISocialPlatform> Active();
    static void SetActive(std::shared_ptr<ISocialPlatform> platform);
    static void ResetForTests();
};

}  // namespace Engine
