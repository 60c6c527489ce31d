// The tracking-authorisation manager's interface, registered at its start-up turn.
#pragma once

#include <functional>

#include "ads/privacy/UserAuthorizationStatus.h"
#include "core/types/TypeOf.h"

namespace Modules::General::Abstraction {

class IAtTrackingManager {
public:
    virtual ~IAtTrackingManager() = default;

    // NotDetermined until a status is known.
    virtual UserAuthorizationStatus AuthorizationStatus() const = 0;
    // Settles the status, then calls onCompleteCallback once.
    virtual void Initialize(std::function<void()> onCompleteCallback) = 0;
};

BREWDOCK_INTERFACE(IAtTrackingManager, "Modules.General.Abstraction", "IAtTrackingManager") {}

}  // namespace Modules::General::Abstraction
