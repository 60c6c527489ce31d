// The analytics settings object the game registers before the start-up queue runs: the back ends to start.
#pragma once

#include <memory>
#include <vector>

#include "core/types/TypeOf.h"
#include "telemetry/analytics/IAnalyticsService.h"

namespace Modules::General::Abstraction {

class IAnalyticsManagerSettings {
public:
    virtual ~IAnalyticsManagerSettings() = default;

    // Started in this order; none makes the processor complete at once without starting the tracking.
    virtual std::vector<std::shared_ptr<IAnalyticsService>> Services() const = 0;
};

BREWDOCK_INTERFACE(IAnalyticsManagerSettings, "Modules.General.Abstraction", "IAnalyticsManagerSettings") {}

}  // namespace Modules::General::Abstraction
