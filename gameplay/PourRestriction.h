// Whether the pour help holds a pitcher back from tilting this frame.
#pragma once

#include "engine/math/Vector3.h"
#include "gameplay/PourHelpType.h"

class CoffeeSurfaceController;

namespace PourRestriction {

// None and ShowOutOfMask never restrict. RestrictPourOutOfMask: while the pitcher (its own position, not the
// spout) is outside the current mask. RestrictStartOutOfMask: while held, outside the mask, and the stroke has not
// reached the mask yet. The mask is tested before the value is examined; any other value is NotSupportedException
// "Unknown PourHelpType [<number>]".
bool IsRestricted(PourHelpType help, const CoffeeSurfaceController& surface, Engine::Vector3 pitcherPosition,
                  bool touchHeld);

}  // namespace PourRestriction
