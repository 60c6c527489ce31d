// Marker of the privacy (consent) service: while none is registered, consent counts as granted.
#pragma once

#include "core/types/TypeOf.h"

namespace Modules::General::Abstraction {

class IPrivacyManager {
public:
    virtual ~IPrivacyManager() = default;
};

BREWDOCK_INTERFACE(IPrivacyManager, "Modules.General.Abstraction", "IPrivacyManager") {}

}  // namespace Modules::General::Abstraction
