// Picking the texts of a popup kind.
#include "ads/privacy/PrivacyPopupContentTexts.h"

#include <string>

#include "core/errors/Exception.h"

namespace Modules::General::Abstraction::Privacy {

// Maps a popup kind to the matching getter of the derived provider, so a provider supplies only
// the texts themselves.
std::shared_ptr<PopupContentTexts> PrivacyPopupContentTexts::OfType(SystemPopupType systemPopupType) const {
    switch (systemPopupType) {
        case SystemPopupType::None:
            return nullptr;
        case SystemPopupType::First:
            return FirstSystemPopupContentTexts();
        case SystemPopupType::Second:
            return SecondSystemPopupContentTexts();
    }
    // Reached only by a value outside the enum, such as a cast 3, whose message ends in "Actual
    // value was 3." The switch has no default, so compilers can warn when a new kind is left out.
    throw Core::ArgumentOutOfRangeException(
        "systemPopupType", "Specified argument was out of the range of valid values. Actual value was " +
                               std::to_string(static_cast<int>(systemPopupType)) + ".");
}

}  // namespace Modules::General::Abstraction::Privacy
