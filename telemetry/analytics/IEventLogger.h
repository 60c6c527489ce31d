// Sends a named plain event with text parameters.
#pragma once

#include <string>

#include "core/types/TypeOf.h"
#include "telemetry/analytics/AnalyticsParameters.h"

namespace Modules::General::Abstraction {

class IEventLogger {
public:
    virtual ~IEventLogger() = default;

    virtual void SendEvent(const std::string& eventName, EventParametersPtr parameters) = 0;
};

BREWDOCK_INTERFACE(IEventLogger, "Modules.General.Abstraction", "IEventLogger") {}

}  // namespace Modules::General::Abstraction
