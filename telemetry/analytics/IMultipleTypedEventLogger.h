// Sends a plain event to each back end of a list of implementation types.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/types/TypeOf.h"
#include "telemetry/analytics/AnalyticsParameters.h"

namespace Modules::General::Abstraction {

class IMultipleTypedEventLogger {
public:
    virtual ~IMultipleTypedEventLogger() = default;

    // One typed send per element, in order; no list sends nothing.
    virtual void SendEvent(const std::optional<std::vector<const Core::Type*>>& types, const std::string& eventName,
                           EventParametersPtr parameters) = 0;
};

BREWDOCK_INTERFACE(IMultipleTypedEventLogger, "Modules.General.Abstraction", "IMultipleTypedEventLogger") {}

}  // namespace Modules::General::Abstraction
