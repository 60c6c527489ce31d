// Base of the popup-text providers: picks the texts of a popup kind; no provider exists in this game.
#pragma once

#include "ads/privacy/IPrivacyPopupContentTexts.h"

namespace Modules::General::Abstraction::Privacy {

class PrivacyPopupContentTexts : public IPrivacyPopupContentTexts {
public:
    // The first or second texts; null for None; ArgumentOutOfRangeException naming "systemPopupType" otherwise.
    std::shared_ptr<PopupContentTexts> OfType(SystemPopupType systemPopupType) const override;
};

}  // namespace Modules::General::Abstraction::Privacy
