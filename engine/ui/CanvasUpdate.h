// The canvas update every camera runs before drawing (and Canvas::ForceUpdateCanvases on demand): for each
// root canvas, placement, layout, placement again, the size notifications, the graphics' meshes, and the drawing
// lists of the canvases that sort on their own, which it then orders.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/CanvasDrawList.h"

namespace Engine {
class Canvas;
class Renderer;
}  // namespace Engine

namespace Engine::UI::Detail {

class CanvasUpdate {
public:
    static void UpdateAll();
    // Counts updates, so a value recorded by one update can tell it is stale.
    static uint64_t Stamp();
    // The canvases that sort on their own, in drawing order, at the last update.
    static const std::vector<Canvas*>& DrawOrder();
    // The rectangle masks of the last update; DrawEntry::clip indexes them.
    static const std::vector<ClipEntry>& Clips();
    // Whether the renderer is under a canvas, which draws it in its own order.
    static bool IsDrawnByCanvas(const Renderer& renderer);

private:
    static void UpdateRoot(Canvas& root);
};

}  // namespace Engine::UI::Detail
