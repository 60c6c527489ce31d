// Scaling of the engine's rectangle about a pivot.
#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Modules::General::RectExtension {

// Every edge moved to pivot + (edge - pivot) x scale, on each axis.
inline Engine::Rect ScaleSizeBy(const Engine::Rect& rect, float scale, Engine::Vector2 pivot) {
    return Engine::Rect::MinMaxRect(
        pivot.x + (rect.xMin() - pivot.x) * scale, pivot.y + (rect.yMin() - pivot.y) * scale,
        pivot.x + (rect.xMax() - pivot.x) * scale, pivot.y + (rect.yMax() - pivot.y) * scale);
}
// About the rectangle's centre.
inline Engine::Rect ScaleSizeBy(const Engine::Rect& rect, float scale) {
    return ScaleSizeBy(rect, scale, rect.center());
}

}  // namespace Modules::General::RectExtension
