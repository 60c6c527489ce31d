// An optional A/B record that carries rewarded-video schedules by placement.
#pragma once

#include <vector>

#include "ads/advertising/AbTestRvSettings.h"
#include "ads/advertising/IAdvertisingAbTestData.h"

namespace Modules::Advertising {

class IAbTestRewardSettingsData : public IAdvertisingAbTestData {
public:
    virtual std::vector<RvPlacementAbTestData> GetRewardsSettings() const = 0;
};

BREWDOCK_INTERFACE(IAbTestRewardSettingsData, "Modules.Advertising", "IAbTestRewardSettingsData") {
    type.Implements<IAdvertisingAbTestData>().Implements<Modules::General::Abstraction::IAbTestData>();
}

}  // namespace Modules::Advertising
