// The café and tray templates, registered under their resource paths: the room behind the counter with its door,
// the customers' queue path, the anchors of the tray, take-away cup, cameras and customers, and the upgradable
// furniture; and the tray with its cup spawn and effect roots and the coffee stand.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace CafeTemplates {

// The preview cup stands this far beside the tray, out of the game camera's view.
inline constexpr float PreviewCupDistance = 200.0f;
// The floor lies this far below the counter's top, on which the tray stands at height 0.
inline constexpr float FloorDepth = 80.0f;
// The queue path from the door to the counter, in the café's own space; the front customer stands at its end.
inline const Engine::Vector3 QueueStart{75.0f, -FloorDepth, 240.0f};
inline const Engine::Vector3 QueueEnd{0.0f, -FloorDepth, 40.0f};

Engine::Ref<Engine::GameObject> BuildCafeSpace();
Engine::Ref<Engine::GameObject> BuildTray();
// Both under Paths::Cafe's café and tray paths, with the furniture and the upgrade cloud.
void Register();

}  // namespace CafeTemplates
