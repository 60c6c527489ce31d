// Sets a named user property to a text.
#pragma once

#include <string>

#include "core/types/TypeOf.h"

namespace Modules::General::Abstraction {

class IUserPropertySetter {
public:
    virtual ~IUserPropertySetter() = default;

    virtual void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) = 0;
};

BREWDOCK_INTERFACE(IUserPropertySetter, "Modules.General.Abstraction", "IUserPropertySetter") {}

}  // namespace Modules::General::Abstraction
