// An infinite plane: points p with Dot(normal, p) + distance == 0; the normal is unit length.
#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct Plane {
    Vector3 normal = Vector3::up;
    float distance = 0.0f;

    constexpr Plane() = default;
    // Through inPoint, facing inNormal.
    Plane(Vector3 inNormal, Vector3 inPoint);
    Plane(Vector3 inNormal, float d);
    // Through three points; the normal is Cross(b - a, c - a) normalised.
    Plane(Vector3 a, Vector3 b, Vector3 c);

    void SetNormalAndPosition(Vector3 inNormal, Vector3 inPoint);
    void Set3Points(Vector3 a, Vector3 b, Vector3 c);
    void Flip() {
        normal = -normal;
        distance = -distance;
    }
    Plane flipped() const {
        Plane p = *this;
        p.Flip();
        return p;
    }
    // Moves the plane by translation.
    void Translate(Vector3 translation) { distance += Vector3::Dot(normal, translation); }

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    bool SameSide(Vector3 a, Vector3 b) const;
    Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }
    // True when the ray meets the plane in front of its origin; enter is the distance along the ray (negative when
    // the plane is behind, 0 when the ray runs parallel to it).
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace Engine
