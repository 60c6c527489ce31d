// Sets a user property in the one back end whose implementation type is given.
#pragma once

#include <string>

#include "core/types/TypeOf.h"

namespace Modules::General::Abstraction {

class ITypedUserPropertySetter {
public:
    virtual ~ITypedUserPropertySetter() = default;

    virtual void SetUserProperty(const Core::Type* type, const std::string& propertyName,
                                 const std::string& propertyValue) = 0;
};

BREWDOCK_INTERFACE(ITypedUserPropertySetter, "Modules.General.Abstraction", "ITypedUserPropertySetter") {}

}  // namespace Modules::General::Abstraction
