// The first café and tray templates, registered under their resource paths: the café's anchors (light, preview
// cup, tray) with a counter and a floor, and the tray with its cup spawn and effect roots and the coffee stand.
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace CafeTemplates {

// The preview cup stands this far beside the tray, out of the game camera's view.
inline constexpr float PreviewCupDistance = 200.0f;

Engine::Ref<Engine::GameObject> BuildCafeSpace();
Engine::Ref<Engine::GameObject> BuildTray();
// Both under Paths::Cafe's café and tray paths.
void Register();

}  // namespace CafeTemplates
