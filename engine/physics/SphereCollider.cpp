// Spheres stay spheres under any scale: the radius follows the largest world-scale axis.
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Places the sphere in the world and solves the ray against it. WorldVolume is the single source
// of centre and radius: WorldBounds and IntersectRay both start from it, so a change of transform
// or radius shows at once.
float MaxAbs(Vector3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

}  // namespace

Collider::Volume SphereCollider::WorldVolume() const {
    const Matrix4x4 matrix = LocalToWorld();
    Volume volume;
    volume.sphere = true;
    volume.center = matrix.MultiplyPoint3x4(localCenter);
    // Absolute values keep the radius positive under mirrored scales: 0.5 with scale (1, -3, 2)
    // gives 1.5.
    volume.radius = std::fabs(localRadius) * MaxAbs(matrix.lossyScale());
    return volume;
}

Bounds SphereCollider::WorldBounds() const {
    const Volume sphere = WorldVolume();
    const float size = sphere.radius * 2.0f;
    return Bounds(sphere.center, Vector3(size, size, size));
}

bool SphereCollider::IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Volume sphere = WorldVolume();
    const Vector3 toOrigin = ray.origin - sphere.center;
    const float c = toOrigin.sqrMagnitude() - sphere.radius * sphere.radius;
    if (c <= 0.0f) return false;  // starts inside or on the sphere
    const float b = Vector3::Dot(toOrigin, ray.direction);
    if (b > 0.0f) return false;  // heading away
    // Assumes a unit direction. From 5 away, aimed at the centre of a radius 1 sphere: c = 24, b =
    // -5, discriminant 1, entry at 4.
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return false;
    const float enter = -b - std::sqrt(discriminant);
    if (enter < 0.0f || enter > maxDistance) return false;
    hit.distance = enter;
    hit.point = ray.GetPoint(enter);
    const Vector3 outward = hit.point - sphere.center;
    const float length = outward.magnitude();
    // A zero-radius sphere is hit at its centre, which leaves no outward direction.
    hit.normal = length > 0.0f ? outward / length : -ray.direction;
    return true;
}

}  // namespace Engine
