// Reading a placement's state for a level off its fixed start and its loop.
#include "ads/advertising/AdsRewardedVideoPlacementsController.h"

#include "core/errors/Exception.h"

namespace Modules::Advertising {

// Finds the schedule stored for the placement and reads one state out of it: the first levels
// index the fixed main list, and the levels past its end cycle through the loop list. The name is
// checked before the level, so an unknown placement with a bad level is reported by its name.
RewardedVideoPlacementSettings AdsRewardedVideoPlacementsController::GetPlacementSettings(const std::string& placement,
                                                                                          int level) const {
    auto found = remoteRewardsSettings.find(placement);
    if (found == remoteRewardsSettings.end()) throw Core::ArgumentException("Placement " + placement + " is not valid");
    if (level <= 0) throw Core::ArgumentException("Not valid level for " + placement);
    const AbTestRvSettings& settings = found->second;
    const auto mainCount = static_cast<int>(settings.RewardedMain.size());
    RewardedVideoPlacementSettings result;
    result.reward = settings.RewardValue;
    if (level <= mainCount) {
        result.showAdsState = settings.RewardedMain[level - 1];
    } else if (settings.RewardedLoop.empty()) {
        result.showAdsState = RewardedVideoShowingAdsState::None;
    } else {
        const auto loopCount = static_cast<int>(settings.RewardedLoop.size());
        // With 3 main and 2 loop entries, level 4 reads loop index 0, level 5 index 1 and level 6
        // index 0 again.
        result.showAdsState = settings.RewardedLoop[(level - mainCount - 1) % loopCount];
    }
    return result;
}

}  // namespace Modules::Advertising
