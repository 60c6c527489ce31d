// The aim marker's template, "Templates/Coffee/Surface/Coffee_aim": a pin (the liquid's aim picture), a cross and
// a circle lying on the drink under the spout.
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace CoffeeAimTemplate {

// Side of the marker's parts, world units.
inline constexpr float MarkerSize = 1.1f;

Engine::Ref<Engine::GameObject> Build();

}  // namespace CoffeeAimTemplate
