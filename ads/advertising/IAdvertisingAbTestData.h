// The marker of the A/B records the advertising manager accepts; each is also an A/B-test data record.
#pragma once

#include "core/types/TypeOf.h"
#include "telemetry/abtest/IAbTestData.h"

namespace Modules::Advertising {

class IAdvertisingAbTestData : public Modules::General::Abstraction::IAbTestData {};

BREWDOCK_INTERFACE(IAdvertisingAbTestData, "Modules.Advertising", "IAdvertisingAbTestData") {
    type.Implements<Modules::General::Abstraction::IAbTestData>();
}

}  // namespace Modules::Advertising
