// Where a sampled track value goes: the transform, rectangle, canvas group, graphic colour, enabled switch or
// custom setter its property names on the object its path reached.
#pragma once

#include "engine/animation/AnimationClip.h"

namespace Engine::Detail {

// A property whose component the object lacks is left out. Values equal to the current ones change nothing, so
// a held clip does not rebuild graphics every frame.
void WriteAnimatedProperty(GameObject& object, const AnimationTrack& track, float value);

}  // namespace Engine::Detail
