// One analytics module's sampling: the chance of being blocked and the events dropped while blocked.
#pragma once

#include <string>
#include <vector>

#include "core/types/TypeOf.h"

namespace Modules::Analytics {

class SamplingAbTestData {
public:
    // The 71 ad, level and meta events dropped for a blocked module unless the server names others.
    static const std::vector<std::string>& DefaultDropEvents();

    SamplingAbTestData() = default;
    SamplingAbTestData(int dropPercent, std::vector<std::string> dropEvents)
        : SamplingDropPercent(dropPercent), SamplingDropEvents(std::move(dropEvents)) {}

    int SamplingDropPercent = 95;  // the chance in percent of being blocked
    std::vector<std::string> SamplingDropEvents = DefaultDropEvents();
};

BREWDOCK_CLASS(SamplingAbTestData, "Modules.Analytics", "SamplingAbTestData") {
    type.Constructor<>()
        .Field("SamplingDropPercent", &SamplingAbTestData::SamplingDropPercent)
        .Field("SamplingDropEvents", &SamplingAbTestData::SamplingDropEvents);
}

}  // namespace Modules::Analytics
