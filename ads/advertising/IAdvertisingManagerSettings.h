// The advertising settings object the game registers before the start-up queue runs.
#pragma once

#include "core/types/TypeOf.h"

namespace Modules::General::Abstraction {

class IAdvertisingManagerSettings {
public:
    virtual ~IAdvertisingManagerSettings() = default;
};

BREWDOCK_INTERFACE(IAdvertisingManagerSettings, "Modules.General.Abstraction", "IAdvertisingManagerSettings") {}

}  // namespace Modules::General::Abstraction
