// Sends a conversion event to the one back end whose implementation type is given.
#pragma once

#include <string>

#include "core/types/TypeOf.h"
#include "telemetry/analytics/AnalyticsParameters.h"

namespace Modules::General::Abstraction {

class ITypedConversionEventLogger {
public:
    virtual ~ITypedConversionEventLogger() = default;

    virtual void SendConversionEvent(const Core::Type* type, const std::string& eventName,
                                     ConversionParametersPtr parameters) = 0;
};

BREWDOCK_INTERFACE(ITypedConversionEventLogger, "Modules.General.Abstraction", "ITypedConversionEventLogger") {}

}  // namespace Modules::General::Abstraction
