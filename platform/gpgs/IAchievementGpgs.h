// A Play Games achievement: the engine's achievement that also knows whether it counts steps.
#pragma once

#include "engine/social/IAchievement.h"

namespace Modules::Gpgs {

class IAchievementGpgs : public Engine::IAchievement {
public:
    virtual bool IsIncremental() const = 0;
};

}  // namespace Modules::Gpgs
