// The analytics settings object the game registers before the start-up queue runs.
#pragma once

#include "core/types/TypeOf.h"

namespace Modules::General::Abstraction {

class IAnalyticsManagerSettings {
public:
    virtual ~IAnalyticsManagerSettings() = default;
};

BREWDOCK_INTERFACE(IAnalyticsManagerSettings, "Modules.General.Abstraction", "IAnalyticsManagerSettings") {}

}  // namespace Modules::General::Abstraction
