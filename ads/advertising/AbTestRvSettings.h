// One rewarded placement's remote schedule: the state of each level, a fixed start then a repeating loop.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/enums/EnumNames.h"

namespace Modules::Advertising {

enum class RewardedVideoShowingAdsState { None = 0, Rewarded = 1, FreeReward = 2 };
BREWDOCK_ENUM_MEMBERS(RewardedVideoShowingAdsState, None, Rewarded, FreeReward)

struct AbTestRvSettings {
    using State = RewardedVideoShowingAdsState;
    std::vector<State> RewardedMain{State::None, State::FreeReward, State::None, State::Rewarded};
    std::vector<State> RewardedLoop{State::Rewarded, State::None};
    float RewardValue = 50.0f;
};

class RvPlacementAbTestData {
public:
    RvPlacementAbTestData(std::string placementName, AbTestRvSettings rvSettings)
        : PlacementName(std::move(placementName)), RvSettings(std::move(rvSettings)) {}

    std::string PlacementName;
    AbTestRvSettings RvSettings;
};

// A schedule lookup's answer.
struct RewardedVideoPlacementSettings {
    RewardedVideoShowingAdsState showAdsState = RewardedVideoShowingAdsState::Rewarded;
    float reward = 0.0f;
};

}  // namespace Modules::Advertising
