// The settings every path drawn in the trajectory design scene starts with.
#pragma once

#include "engine/tween/TweenPathComponent.h"

namespace AuthoredPathSettings {

// Duration 3, linear ease, relative and local, waypoint indexes and lengths shown, full 3D, live preview, a
// smooth (Catmull-Rom) path, free handles drawn orthographically, and a red path.
void Apply(Engine::TweenPathComponent& path);

}  // namespace AuthoredPathSettings
