// The remote switches of the country gate, held by the A/B-test service.
#pragma once

#include "core/types/TypeOf.h"

namespace Modules::General::Abstraction {

class RemoteAvailabilityAbTestData {
public:
    virtual ~RemoteAvailabilityAbTestData() = default;

    bool IsApplicationEnabled = true;  // false stops the start-up at the country gate
    bool IsAppsflyerInitializationEnabled = true;
};

BREWDOCK_CLASS(RemoteAvailabilityAbTestData, "Modules.General.Abstraction", "RemoteAvailabilityAbTestData") {
    type.Constructor<>();
}

}  // namespace Modules::General::Abstraction
