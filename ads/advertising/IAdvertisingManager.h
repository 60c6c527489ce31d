// The advertising manager's interface, under which it is registered when its start-up turn completes.
#pragma once

#include "core/types/TypeOf.h"

namespace Modules::General::Abstraction {

class IAdvertisingManager {
public:
    virtual ~IAdvertisingManager() = default;
};

BREWDOCK_INTERFACE(IAdvertisingManager, "Modules.General.Abstraction", "IAdvertisingManager") {}

}  // namespace Modules::General::Abstraction
