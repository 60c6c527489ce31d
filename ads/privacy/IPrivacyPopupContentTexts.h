// The texts of the privacy popups, registered by the consent side.
#pragma once

#include <memory>

#include "ads/privacy/PopupContentTexts.h"
#include "ads/privacy/SystemPopupType.h"
#include "core/events/Event.h"
#include "core/types/TypeOf.h"

namespace Modules::General::Abstraction::Privacy {

// Gives callers the texts of two system popups, either directly or by popup kind, and an event
// that tells them the texts have changed.
class IPrivacyPopupContentTexts {
public:
    virtual ~IPrivacyPopupContentTexts() = default;

    // The event carries no arguments, so a subscriber has to fetch the texts again through the
    // getters below.
    virtual Core::Event<>& OnSystemPopupsContentTextsChanged() = 0;
    virtual std::shared_ptr<PopupContentTexts> FirstSystemPopupContentTexts() const = 0;
    virtual std::shared_ptr<PopupContentTexts> SecondSystemPopupContentTexts() const = 0;
    // Null for None.
    virtual std::shared_ptr<PopupContentTexts> OfType(SystemPopupType systemPopupType) const = 0;
};

BREWDOCK_INTERFACE(IPrivacyPopupContentTexts, "Modules.General.Abstraction.Privacy", "IPrivacyPopupContentTexts") {}

}  // namespace Modules::General::Abstraction::Privacy
