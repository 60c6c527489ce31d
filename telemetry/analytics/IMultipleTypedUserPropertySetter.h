// Sets a user property in each back end of a list of implementation types.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/types/TypeOf.h"

namespace Modules::General::Abstraction {

class IMultipleTypedUserPropertySetter {
public:
    virtual ~IMultipleTypedUserPropertySetter() = default;

    // One typed call per element, in order; no list sets nothing.
    virtual void SetUserProperty(const std::optional<std::vector<const Core::Type*>>& types,
                                 const std::string& propertyName, const std::string& propertyValue) = 0;
};

BREWDOCK_INTERFACE(IMultipleTypedUserPropertySetter, "Modules.General.Abstraction",
                   "IMultipleTypedUserPropertySetter") {}

}  // namespace Modules::General::Abstraction
