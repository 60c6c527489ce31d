// The analytics manager's interface, registered at its start-up turn.
#pragma once

#include "core/types/TypeOf.h"

namespace Modules::General::Abstraction {

class IAnalyticsManager {
public:
    virtual ~IAnalyticsManager() = default;
};

BREWDOCK_INTERFACE(IAnalyticsManager, "Modules.General.Abstraction", "IAnalyticsManager") {}

}  // namespace Modules::General::Abstraction
