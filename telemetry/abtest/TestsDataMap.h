// The test-data objects by class, in registration order: shared between the settings and the service.
#pragma once

#include <memory>

#include "core/types/TypeOf.h"
#include "framework/helpers/OrderedDictionary.h"
#include "telemetry/abtest/IAbTestData.h"

namespace Modules::General::Abstraction {

using TestsDataMap = OrderedDictionary<const Core::Type*, std::shared_ptr<IAbTestData>>;
using TestsDataMapPtr = std::shared_ptr<TestsDataMap>;

}  // namespace Modules::General::Abstraction
