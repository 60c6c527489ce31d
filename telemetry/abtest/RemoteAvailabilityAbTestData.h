// The remote switches of the country gate, held by the A/B-test service.
#pragma once

#include "core/types/TypeOf.h"
#include "telemetry/abtest/IAbTestData.h"

namespace Modules::General::Abstraction {

class RemoteAvailabilityAbTestData : public IAbTestData {
public:
    bool IsApplicationEnabled = true;  // false stops the start-up at the country gate
    bool IsAppsflyerInitializationEnabled = true;
};

BREWDOCK_CLASS(RemoteAvailabilityAbTestData, "Modules.General.Abstraction", "RemoteAvailabilityAbTestData") {
    type.Implements<IAbTestData>()
        .Constructor<>()
        .Field("IsApplicationEnabled", &RemoteAvailabilityAbTestData::IsApplicationEnabled)
        .Field("IsAppsflyerInitializationEnabled", &RemoteAvailabilityAbTestData::IsAppsflyerInitializationEnabled);
}

}  // namespace Modules::General::Abstraction
