// The rewarded-video schedule: which state a rewarded placement has on a given level.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "ads/advertising/AbTestRvSettings.h"

namespace Modules::Advertising {

class AdsRewardedVideoPlacementsController {
public:
    explicit AdsRewardedVideoPlacementsController(std::map<std::string, AbTestRvSettings> remoteRewardsSettings = {})
        : remoteRewardsSettings(std::move(remoteRewardsSettings)) {}

    static AbTestRvSettings DefaultRewardSettings() { return AbTestRvSettings{}; }

    // Level 1 is the schedule's first entry. ArgumentException "Placement <name> is not valid" for an unknown
    // placement, "Not valid level for <name>" for a level of 0 or less.
    RewardedVideoPlacementSettings GetPlacementSettings(const std::string& placement, int level) const;

private:
    std::map<std::string, AbTestRvSettings> remoteRewardsSettings;
};

}  // namespace Modules::Advertising
