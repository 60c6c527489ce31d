// Rect queries that normalise inverted rectangles.
#include "engine/math/Rect.h"

namespace Engine {

// Lets containment and overlap queries work on rectangles with negative sizes by flipping a copy
// to positive sizes, then running the plain tests on it. For example, x 5 with width -3 becomes x
// 2 with width 3.
Rect Rect::OrderMinMax() const {
    Rect r = *this;
    if (r.width < 0.0f) {
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0.0f) {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}

bool Rect::Contains(Vector3 point, bool allowInverse) const {
    // Unflipped, a negative width or height contains no point, since its minimum edge lies beyond
    // its maximum.
    if (!allowInverse) return Contains(point);
    return OrderMinMax().Contains(point);
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    if (!allowInverse) return Overlaps(other);
    // Both sides are flipped, as either may be inverted.
    return OrderMinMax().Overlaps(other.OrderMinMax());
}

Vector2 Rect::NormalizedToPoint(const Rect& rectangle, Vector2 normalized) {
    return {Mathf::Lerp(rectangle.x, rectangle.xMax(), normalized.x),
            Mathf::Lerp(rectangle.y, rectangle.yMax(), normalized.y)};
}

Vector2 Rect::PointToNormalized(const Rect& rectangle, Vector2 point) {
    return {Mathf::InverseLerp(rectangle.x, rectangle.xMax(), point.x),
            Mathf::InverseLerp(rectangle.y, rectangle.yMax(), point.y)};
}

}  // namespace Engine
