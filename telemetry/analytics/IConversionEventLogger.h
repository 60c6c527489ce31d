// Sends a named conversion event, whose parameters may be numbers.
#pragma once

#include <string>

#include "core/types/TypeOf.h"
#include "telemetry/analytics/AnalyticsParameters.h"

namespace Modules::General::Abstraction {

class IConversionEventLogger {
public:
    virtual ~IConversionEventLogger() = default;

    virtual void SendConversionEvent(const std::string& eventName, ConversionParametersPtr parameters) = 0;
};

BREWDOCK_INTERFACE(IConversionEventLogger, "Modules.General.Abstraction", "IConversionEventLogger") {}

}  // namespace Modules::General::Abstraction
