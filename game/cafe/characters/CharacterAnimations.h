// The customers' shared state machine: a clip per state, the walking booleans and the gesture triggers.
#pragma once

#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/objects/Ref.h"
#include "game/cafe/characters/CharacterAnimationController.h"

namespace CharacterAnimations {

struct Set {
    Engine::Ref<Engine::AnimatorController> controller;
    std::vector<CharacterAnimationController::ClipInfo> clips;  // the clip of each state, for its length
};

// A new controller with its clips. They move the pivots a customer template names "Mesh/Legs/LegL",
// "Mesh/Legs/LegR", "Mesh/Torso", "Mesh/Torso/ArmL" and "Mesh/Torso/ArmR", about their local axes.
Set Build();

}  // namespace CharacterAnimations
