// The pointer ray against every canvas: each raycast-target graphic drawn at the last canvas update that the
// point lands on (Graphic::Raycast: active, inside its rectangle and its masks, under no group that lets rays
// through), topmost first: overlay canvases before the ones cameras draw, a camera of greater depth before a
// lesser one, then the reverse of the canvases' drawing order and of the graphics' order inside a canvas.
#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/events/RaycastResult.h"

namespace Engine::EventSystems::Detail {

class CanvasRaycast {
public:
    // Replaces results with the hits, index 0 the topmost. Uses the drawing lists as they stand.
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);
};

}  // namespace Engine::EventSystems::Detail
