// The remote sampling record: per analytics module (the full name of its implementation type), its sampling.
#pragma once

#include <memory>
#include <string>

#include "core/types/TypeOf.h"
#include "framework/helpers/OrderedDictionary.h"
#include "telemetry/abtest/IAbTestData.h"
#include "telemetry/sampling/SamplingAbTestData.h"

namespace Modules::Analytics {

class ModulesSamplingAbTestData : public General::Abstraction::IAbTestData {
public:
    using SamplingMap = General::OrderedDictionary<std::string, std::shared_ptr<SamplingAbTestData>>;

    // Adjust and AppsFlyer with the default sampling, then Firebase never blocked.
    ModulesSamplingAbTestData();

    bool IsSamplingMigrationAllowed = false;  // lets one stored joined decision be drawn again
    SamplingMap SamplingTestDataPerModule;
};

BREWDOCK_CLASS(ModulesSamplingAbTestData, "Modules.Analytics", "ModulesSamplingAbTestData") {
    type.Implements<General::Abstraction::IAbTestData>()
        .Constructor<>()
        .Field("IsSamplingMigrationAllowed", &ModulesSamplingAbTestData::IsSamplingMigrationAllowed)
        .Field("SamplingTestDataPerModule", &ModulesSamplingAbTestData::SamplingTestDataPerModule);
}

}  // namespace Modules::Analytics
