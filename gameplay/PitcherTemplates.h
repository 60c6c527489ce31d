// The pitcher templates, "Templates/Pitchers/Pitcher_Default" (a steel milk jug) and
// "Templates/Pitchers/Pitcher_ChocolateTube" (a chocolate tube that squeezes as it tilts): the four pitcher
// controllers on the root, the model hanging below a rotation point at the spout (PourAngle 275, AngleDelta -40),
// the stream (radius 0.1), steam and bubbles.
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace PitcherTemplates {

inline constexpr const char* DefaultPath = "Templates/Pitchers/Pitcher_Default";
inline constexpr const char* ChocolateTubePath = "Templates/Pitchers/Pitcher_ChocolateTube";
// The rotation point's height above the pitcher's own node: the spout's, about 5 above the drink at rest.
inline constexpr float RotationPointHeight = 4.4f;

Engine::Ref<Engine::GameObject> BuildDefault();
Engine::Ref<Engine::GameObject> BuildChocolateTube();

}  // namespace PitcherTemplates
