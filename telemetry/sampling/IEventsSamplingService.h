// Which analytics events a module must not send, as the events-sampling service decides from remote data.
#pragma once

#include <string>
#include <vector>

#include "core/types/TypeOf.h"

namespace Modules::General::Abstraction {

class IEventsSamplingService {
public:
    virtual ~IEventsSamplingService() = default;

    // True when the module is blocked; false when it joined or has no decision.
    virtual bool IsBlockingEventsEnabledForModule(const std::string& moduleName) = 0;
    // The module's event list from the current sampling record; empty when the record does not name the module.
    virtual std::vector<std::string> FindBlockedEventsListForModule(const std::string& moduleName) = 0;
};

BREWDOCK_INTERFACE(IEventsSamplingService, "Modules.General.Abstraction", "IEventsSamplingService") {}

}  // namespace Modules::General::Abstraction
