// The small value types of the social-platform contract: user state, leaderboard scopes and ranges, and the
// "array or none" that social callbacks receive.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

enum class UserState { Online = 0, OnlineAndAway = 1, OnlineAndBusy = 2, Offline = 3, Playing = 4 };

enum class UserScope { Global = 0, FriendsOnly = 1 };

enum class TimeScope { Today = 0, Week = 1, AllTime = 2 };

// The rows of a leaderboard to load: count rows starting at rank from (1-based).
struct Range {
    int32_t from = 0;
    int32_t count = 0;
    friend bool operator==(const Range&, const Range&) = default;
};

// What a social callback receives: an array of objects, or none when the platform had nothing to give
// (which callers tell apart from an empty array).
template <class T>
using SocialArray = std::optional<std::vector<std::shared_ptr<T>>>;

}  // namespace Engine
