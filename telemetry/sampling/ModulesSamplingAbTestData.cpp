// The sampling record's defaults.
#include "telemetry/sampling/ModulesSamplingAbTestData.h"

namespace Modules::Analytics {

ModulesSamplingAbTestData::ModulesSamplingAbTestData() {
    SamplingTestDataPerModule.Set("Modules.Adjust.AdjustAnalyticsServiceImplementor",
                                  std::make_shared<SamplingAbTestData>());
    SamplingTestDataPerModule.Set("Modules.AppsFlyer.AppsFlyerAnalyticsServiceImplementor",
                                  std::make_shared<SamplingAbTestData>());
    // A drop percent of 0 makes the draw in TryJoinEventsSamplingForModule end as joined without a
    // random number, and the empty list leaves nothing to drop; the two entries above keep 95
    // percent and the default events.
    SamplingTestDataPerModule.Set("Modules.Firebase.FirebaseAnalyticsServiceImplementor",
                                  std::make_shared<SamplingAbTestData>(0, std::vector<std::string>{}));
}

}  // namespace Modules::Analytics
