// The outcome of an ad request or action; for a rewarded video only Success means the reward was earned.
#pragma once

#include "core/enums/EnumNames.h"

namespace Modules::Advertising {

enum class AdActionResultType {
    Error = 0,
    Success = 1,
    Skip = 2,
    NoInternet = 3,
    NotAvailable = 4,
};

// The member names are also the status texts of the ad analytics events.
BREWDOCK_ENUM_MEMBERS(AdActionResultType, Error, Success, Skip, NoInternet, NotAvailable)

}  // namespace Modules::Advertising
