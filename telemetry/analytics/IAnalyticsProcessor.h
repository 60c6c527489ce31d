// The analytics processor's interface, registered at its start-up turn.
#pragma once

#include "core/types/TypeOf.h"

namespace Modules::General::Abstraction {

class IAnalyticsProcessor {
public:
    virtual ~IAnalyticsProcessor() = default;
};

BREWDOCK_INTERFACE(IAnalyticsProcessor, "Modules.General.Abstraction", "IAnalyticsProcessor") {}

}  // namespace Modules::General::Abstraction
