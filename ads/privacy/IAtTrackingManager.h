// The tracking-authorisation manager's interface, registered at its start-up turn.
#pragma once

#include "core/types/TypeOf.h"

namespace Modules::General::Abstraction {

class IAtTrackingManager {
public:
    virtual ~IAtTrackingManager() = default;
};

BREWDOCK_INTERFACE(IAtTrackingManager, "Modules.General.Abstraction", "IAtTrackingManager") {}

}  // namespace Modules::General::Abstraction
