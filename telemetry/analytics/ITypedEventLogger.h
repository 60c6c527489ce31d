// Sends a plain event to the one back end whose implementation type is given.
#pragma once

#include <string>

#include "core/types/TypeOf.h"
#include "telemetry/analytics/AnalyticsParameters.h"

namespace Modules::General::Abstraction {

class ITypedEventLogger {
public:
    virtual ~ITypedEventLogger() = default;

    virtual void SendEvent(const Core::Type* type, const std::string& eventName, EventParametersPtr parameters) = 0;
};

BREWDOCK_INTERFACE(ITypedEventLogger, "Modules.General.Abstraction", "ITypedEventLogger") {}

}  // namespace Modules::General::Abstraction
