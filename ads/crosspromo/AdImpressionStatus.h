// The outcome of one cross-promotion show.
#pragma once

#include "core/enums/EnumNames.h"

namespace CrossPromo {

enum class AdImpressionStatus { None = 0, NotAvailable = 1, NotSupported = 2, Busy = 3, Ok = 4 };
BREWDOCK_ENUM_MEMBERS(AdImpressionStatus, None, NotAvailable, NotSupported, Busy, Ok)

}  // namespace CrossPromo
