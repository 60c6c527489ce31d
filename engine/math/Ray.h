// A half-line from origin along a unit direction; the direction is normalised on construction.
#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward;  // unit length (zero only when made from a zero direction)

    constexpr Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.normalized()) {}

    void SetDirection(Vector3 value) { direction = value.normalized(); }
    // The point distance units along the ray.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A 2D half-line, for screen-space and 2D physics queries.
struct Ray2D {
    Vector2 origin;
    Vector2 direction = Vector2::right;

    constexpr Ray2D() = default;
    Ray2D(Vector2 origin, Vector2 direction) : origin(origin), direction(direction.normalized()) {}

    Vector2 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
