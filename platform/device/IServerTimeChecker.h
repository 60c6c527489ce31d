// The corrected clock as services see it: UTC by the server, and a date that never goes back.
#pragma once

#include "core/time/DateTime.h"
#include "core/types/TypeOf.h"

namespace Modules::General::Abstraction {

class IServerTimeChecker {
public:
    virtual ~IServerTimeChecker() = default;
    // RealUtcTime, or the last corrected time stored when the device clock has since gone back before it.
    virtual Core::DateTime CheckedDate() const = 0;
    // The device's UTC time corrected by the last successful check; the device's own until one succeeds.
    virtual Core::DateTime RealUtcTime() const = 0;
};

BREWDOCK_INTERFACE(IServerTimeChecker, "Modules.General.Abstraction", "IServerTimeChecker") {}

}  // namespace Modules::General::Abstraction
