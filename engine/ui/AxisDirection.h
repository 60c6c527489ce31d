// What sliders and scrollbars share about their direction (LeftToRight 0, RightToLeft 1, BottomToTop 2,
// TopToBottom 3): the axis it runs along (0 horizontal, 1 vertical) and whether it runs backwards, and the vector
// component and anchors along an axis.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI::Detail {

template <class Direction>
constexpr int AxisOf(Direction direction) {
    return static_cast<int>(direction) < 2 ? 0 : 1;
}

template <class Direction>
constexpr bool IsReversed(Direction direction) {
    return static_cast<int>(direction) % 2 == 1;
}

inline float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float Along(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// The anchors' span along the axis; the other axis keeps its anchors.
inline void SetAnchorsAlong(RectTransform& rect, int axis, float min, float max) {
    Vector2 anchorMin = rect.anchorMin();
    Vector2 anchorMax = rect.anchorMax();
    Along(anchorMin, axis) = min;
    Along(anchorMax, axis) = max;
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
}

}  // namespace Engine::UI::Detail
