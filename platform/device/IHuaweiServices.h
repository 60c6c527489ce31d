// The Huawei store's services, looked up on the Huawei target only; this build registers none.
#pragma once

#include <optional>
#include <string>

#include "core/types/TypeOf.h"

namespace Modules::General::Abstraction {

class IHuaweiServices {
public:
    virtual ~IHuaweiServices() = default;
    // Nothing when the services have no id.
    virtual std::optional<std::string> GetAdvertisingIdentifier() = 0;
};

BREWDOCK_INTERFACE(IHuaweiServices, "Modules.General.Abstraction", "IHuaweiServices") {}

}  // namespace Modules::General::Abstraction
