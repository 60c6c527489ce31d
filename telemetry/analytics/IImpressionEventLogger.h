// Sends an ad-impression event: the ad network's impression record as JSON text and the revenue.
#pragma once

#include <string>

#include "core/types/TypeOf.h"

namespace Modules::General::Abstraction {

class IImpressionEventLogger {
public:
    virtual ~IImpressionEventLogger() = default;

    virtual void SendImpressionEvent(const std::string& eventName, const std::string& impressionJsonData,
                                     const std::string& adIdentifier, float revenue, const std::string& sessionId) = 0;
};

BREWDOCK_INTERFACE(IImpressionEventLogger, "Modules.General.Abstraction", "IImpressionEventLogger") {}

}  // namespace Modules::General::Abstraction
