// The marker of an A/B-test data record: the A/B-test service fills every registered record by property name.
#pragma once

#include "core/types/TypeOf.h"

namespace Modules::General::Abstraction {

class IAbTestData {
public:
    virtual ~IAbTestData() = default;
};

BREWDOCK_INTERFACE(IAbTestData, "Modules.General.Abstraction", "IAbTestData") {}

}  // namespace Modules::General::Abstraction
