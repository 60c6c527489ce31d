// The stick's template, "Templates/Tools/Stick": a wooden stick whose tip reaches the drink while its rotate root
// is lowered onto a path (3.9 above the stick's foot), and the preview finger that faces the camera.
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace StickTemplate {

inline constexpr const char* Path = "Templates/Tools/Stick";
// The tip's depth below the rotate root.
inline constexpr float PenDepth = 3.9f;

Engine::Ref<Engine::GameObject> Build();

}  // namespace StickTemplate
