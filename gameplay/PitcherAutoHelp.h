// The auto help: while the stream paints, a gentle pull of the pitcher from the mask's edge inwards, or from just
// outside the mask back over it.
#pragma once

#include <optional>

#include "engine/math/Vector2.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "gameplay/PitchersData.h"

class CoffeeSurfaceController;

namespace PitcherAutoHelp {

// The surface uv the pitcher at uv is pulled towards, or none. Inside the mask: a step away from a nearby empty
// point, unless the way in is narrow; outside: a little past the nearest mask point within the window of area.
std::optional<Engine::Vector2> FindTarget(const PitchersData::AutoHelpInfo& settings,
                                          const CoffeeSurfaceController& surface, Engine::Vector2 uv);
// One frame: nothing unless enabled and the stroke has touched the mask; else the root moves towards the target
// (at its own height) by clamp01(frame time x force).
void Step(const PitchersData::AutoHelpInfo& settings, const CoffeeSurfaceController& surface,
          const Engine::Ref<Engine::Transform>& moveRoot);

}  // namespace PitcherAutoHelp
