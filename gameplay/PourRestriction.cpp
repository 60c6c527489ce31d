// The pour help's restriction.
#include "gameplay/PourRestriction.h"

#include <string>

#include "core/errors/Exception.h"
#include "core/text/Format.h"
#include "gameplay/CoffeeSurfaceController.h"

namespace PourRestriction {

// Answers for one frame whether the help mode forbids pouring at the pitcher's position; it keeps
// no state and asks the surface both for the mask test and for the stroke's earlier hit.
bool IsRestricted(PourHelpType help, const CoffeeSurfaceController& surface, Engine::Vector3 pitcherPosition,
                  bool touchHeld) {
    if (help == PourHelpType::None || help == PourHelpType::ShowOutOfMask) return false;
    const bool outside = !surface.CalcIsInCurrentMask(pitcherPosition);
    switch (help) {
        case PourHelpType::RestrictPourOutOfMask:
            return outside;
        case PourHelpType::RestrictStartOutOfMask:
            // Outside the mask, either a released touch or an earlier hit is enough to make this
            // false.
            return touchHeld && outside && !surface.WasMaskHit();
        default:
            throw Core::NotSupportedException(
                Core::Format("Unknown {0} [{1}]", "PourHelpType", std::to_string(static_cast<int>(help))));
    }
}

}  // namespace PourRestriction
