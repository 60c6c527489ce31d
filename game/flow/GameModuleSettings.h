// The settings objects of the maker's modules as this game configures them before the start-up queue runs.
#pragma once

#include <memory>
#include <vector>

#include "ads/advertising/AdvertisingManagerSettings.h"
#include "ads/crosspromo/abtest/ICrossPromoAbTestData.h"
#include "telemetry/abtest/AbTestServiceSettings.h"
#include "telemetry/analytics/AnalyticsManagerSettings.h"

class AdvertisingAbTestData;

namespace GameModuleSettings {

inline constexpr const char* ProjectName = "velvetcrema";

// Adjust then Firebase, each on its settings asset.
std::shared_ptr<Modules::Analytics::AnalyticsManagerSettings> Analytics();

// The project and the records in their order; the service fills these very objects.
std::shared_ptr<Modules::AbTest::AbTestServiceSettings> AbTest(
    const std::vector<std::shared_ptr<Modules::General::Abstraction::IAbTestData>>& records);

// The six interstitial gates, each reading its flag of the record at every check (so a remote value counts once
// it arrives), and the eight interstitial placements; the three level-stage placements share "level_state".
// The ad services are those that exist in this build.
std::shared_ptr<Modules::Advertising::AdvertisingManagerSettings> Advertising(
    const std::shared_ptr<AdvertisingAbTestData>& record,
    const std::shared_ptr<CrossPromo::ICrossPromoAbTestData>& crossPromoRecord,
    const std::shared_ptr<Modules::Advertising::IAdvertisingNecessaryInfo>& info);

}  // namespace GameModuleSettings
