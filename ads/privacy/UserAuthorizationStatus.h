// The user's answer to the tracking-authorisation request.
#pragma once

#include "core/enums/EnumNames.h"

namespace Modules::General::Abstraction {

enum class UserAuthorizationStatus {
    NotDetermined = 0,
    Restricted = 1,
    Denied = 2,
    Authorized = 3,
};

BREWDOCK_ENUM_MEMBERS(UserAuthorizationStatus, NotDetermined, Restricted, Denied, Authorized)

}  // namespace Modules::General::Abstraction
