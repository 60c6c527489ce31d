// What the A/B-test service takes from its settings at start-up.
#pragma once

#include <memory>

#include "core/types/TypeOf.h"
#include "telemetry/abtest/TestsDataMap.h"
#include "telemetry/abtest/api/IApiClient.h"

namespace Modules::General::Abstraction {

class IAbTestServiceSettings {
public:
    virtual ~IAbTestServiceSettings() = default;
    virtual int ManifestRequestingTimeout() const = 0;  // seconds; 0 or less: no limit
    virtual TestsDataMapPtr TestsData() const = 0;      // the map itself, not a copy
    virtual std::shared_ptr<::AbTest::IApiClient> CreateApiClient() = 0;
};

BREWDOCK_INTERFACE(IAbTestServiceSettings, "Modules.General.Abstraction", "IAbTestServiceSettings") {}

}  // namespace Modules::General::Abstraction
