// Box rays are slab tests in the box's local space, so rotation and scale need no special case.
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace Engine {

Collider::Volume BoxCollider::WorldVolume() const { return BoxVolume(localCenter, localSize); }

Bounds BoxCollider::WorldBounds() const { return BoxBounds(localCenter, localSize); }

bool BoxCollider::IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Matrix4x4 toLocal = LocalToWorld().inverse();
    // An affine map keeps the ray's parameter, so t found locally is the world distance along the unit ray.
    const Vector3 origin = toLocal.MultiplyPoint3x4(ray.origin);
    const Vector3 direction = toLocal.MultiplyVector(ray.direction);
    const Vector3 half(std::fabs(localSize.x) * 0.5f, std::fabs(localSize.y) * 0.5f, std::fabs(localSize.z) * 0.5f);
    float enter = 0.0f;
    Vector3 localNormal;
    if (!IntersectLocalBox(origin, direction, localCenter - half, localCenter + half, maxDistance, enter,
                           localNormal)) {
        return false;
    }
    hit.distance = enter;
    hit.point = ray.GetPoint(enter);
    hit.normal = WorldNormal(toLocal, localNormal);
    return true;
}

}  // namespace Engine
