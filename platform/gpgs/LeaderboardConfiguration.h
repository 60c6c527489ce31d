// Which scores a leaderboard query asks for, and the facade's default query.
#pragma once

#include <cstdint>

#include "core/enums/EnumNames.h"
#include "engine/social/SocialTypes.h"

namespace Modules::Gpgs {

// Passed to Java as its number.
enum class LeaderboardType { CurrentPlayer = 0, Centered = 1, Top = 2 };
BREWDOCK_ENUM_MEMBERS(LeaderboardType, CurrentPlayer, Centered, Top)

// The time-scope numbers Java reads.
enum class LeaderboardTimeSpan { Daily = 0, Weekly = 1, AllTime = 2 };

// The zero value (current player, today, 0 rows) is the facade's default.
struct LeaderboardConfiguration {
    LeaderboardType leaderboardType = LeaderboardType::CurrentPlayer;
    Engine::TimeScope timeScope = Engine::TimeScope::Today;
    int32_t rowCount = 0;
    friend bool operator==(const LeaderboardConfiguration&, const LeaderboardConfiguration&) = default;
};

}  // namespace Modules::Gpgs
