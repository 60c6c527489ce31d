// The default cup's template, "Templates/Cups/Cup_Default": a white ceramic cup with its anchors, steam, and the
// effects object whose animator plays the result jump and turn.
#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace CupTemplate {

inline constexpr const char* DefaultPath = "Templates/Cups/Cup_Default";
// Heights above the cup's foot: the drink surface's anchor and the rim.
inline constexpr float SurfaceHeight = 6.0f;
inline constexpr float RimHeight = 6.5f;
// Seconds of the two result animations.
inline constexpr float ResultJumpLength = 1.4f;
inline constexpr float ResultRotationLength = 1.4f;

Engine::Ref<Engine::GameObject> BuildDefault();
// Idle, then "CupResultJump" or "CupResultRotation" from any state on their triggers, back to Idle at the end;
// both animate the child "Model" and call VibrationStart and VibrationEnd.
Engine::Ref<Engine::AnimatorController> ResultController();

}  // namespace CupTemplate
