// A Play Games leaderboard: the engine's leaderboard with a query type and a load of the player's own score.
#pragma once

#include "core/events/Delegate.h"
#include "engine/social/ILeaderboard.h"
#include "platform/gpgs/LeaderboardConfiguration.h"

namespace Modules::Gpgs {

class ILeaderboardGpgs : public Engine::ILeaderboard {
public:
    virtual LeaderboardType GetLeaderboardType() const = 0;
    virtual void SetLeaderboardType(LeaderboardType value) = 0;
    // Fills localUserScore; the callback tells whether the player's score came back.
    virtual void LoadLocalUserScore(Core::Delegate<void(bool)> callback) = 0;
};

}  // namespace Modules::Gpgs
