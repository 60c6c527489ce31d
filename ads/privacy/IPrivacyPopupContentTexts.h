// The texts of the privacy popups, registered by the consent side.
#pragma once

#include "core/types/TypeOf.h"

namespace Modules::General::Abstraction::Privacy {

class IPrivacyPopupContentTexts {
public:
    virtual ~IPrivacyPopupContentTexts() = default;
};

BREWDOCK_INTERFACE(IPrivacyPopupContentTexts, "Modules.General.Abstraction.Privacy", "IPrivacyPopupContentTexts") {}

}  // namespace Modules::General::Abstraction::Privacy
