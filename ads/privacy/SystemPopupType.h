// Which of the two system privacy popups.
#pragma once

#include "core/enums/EnumNames.h"

namespace Modules::General::Abstraction::Privacy {

enum class SystemPopupType {
    None = 0,
    First = 1,
    Second = 2,
};

BREWDOCK_ENUM_MEMBERS(SystemPopupType, None, First, Second)

}  // namespace Modules::General::Abstraction::Privacy
