// Sends an ad-impression event to the one back end whose implementation type is given.
#pragma once

#include <string>

#include "core/types/TypeOf.h"

namespace Modules::General::Abstraction {

class ITypedImpressionEventLogger {
public:
    virtual ~ITypedImpressionEventLogger() = default;

    virtual void SendImpressionEvent(const Core::Type* type, const std::string& eventName,
                                     const std::string& impressionJsonData, const std::string& adIdentifier,
                                     float revenue, const std::string& sessionId) = 0;
};

BREWDOCK_INTERFACE(ITypedImpressionEventLogger, "Modules.General.Abstraction", "ITypedImpressionEventLogger") {}

}  // namespace Modules::General::Abstraction
