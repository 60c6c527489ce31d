// The engine's rectangle: x, y of the minimum corner, width and height (negative sizes allowed, as the engine does).
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static const Rect zero;
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    void Set(float newX, float newY, float newWidth, float newHeight) {
        x = newX;
        y = newY;
        width = newWidth;
        height = newHeight;
    }

    Vector2 position() const { return {x, y}; }
    void SetPosition(Vector2 p) {
        x = p.x;
        y = p.y;
    }
    Vector2 size() const { return {width, height}; }
    void SetSize(Vector2 s) {
        width = s.x;
        height = s.y;
    }
    Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    // Moves the rectangle so its centre is c; the size is kept.
    void SetCenter(Vector2 c) {
        x = c.x - width / 2.0f;
        y = c.y - height / 2.0f;
    }
    Vector2 min() const { return {xMin(), yMin()}; }
    Vector2 max() const { return {xMax(), yMax()}; }
    // The edge setters move one edge and keep the opposite one where it is.
    void SetMin(Vector2 m) {
        SetXMin(m.x);
        SetYMin(m.y);
    }
    void SetMax(Vector2 m) {
        SetXMax(m.x);
        SetYMax(m.y);
    }

    // Edges as stored; with a negative width xMin is the right-hand one, like the engine.
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    void SetXMin(float value) {
        float oldXMax = xMax();
        x = value;
        width = oldXMax - x;
    }
    void SetYMin(float value) {
        float oldYMax = yMax();
        y = value;
        height = oldYMax - y;
    }
    void SetXMax(float value) { width = value - x; }
    void SetYMax(float value) { height = value - y; }

    // Minimum edges included, maximum edges excluded. With allowInverse, a negative size is read as its mirror.
    bool Contains(Vector2 point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    bool Contains(Vector3 point) const { return Contains(Vector2(point.x, point.y)); }
    bool Contains(Vector3 point, bool allowInverse) const;
    // True when the interiors share area; touching edges do not overlap.
    bool Overlaps(const Rect& other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
    }
    bool Overlaps(const Rect& other, bool allowInverse) const;

    // A point in the rectangle from normalised coordinates (0..1 on each axis, clamped).
    static Vector2 NormalizedToPoint(const Rect& rectangle, Vector2 normalizedRectCoordinates);
    // Normalised coordinates (0..1, clamped) of a point in the rectangle.
    static Vector2 PointToNormalized(const Rect& rectangle, Vector2 point);

private:
    Rect OrderMinMax() const;
};

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

// Exact comparison of the four fields.
inline bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
inline bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

}  // namespace Engine
