// A sphere: center in local space, radius scaled by the largest axis of the object's world scale.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider final : public Collider {
public:
    Vector3 center() const noexcept { return localCenter; }
    void SetCenter(Vector3 value) noexcept { localCenter = value; }
    // 0.5 by default.
    float radius() const noexcept { return localRadius; }
    void SetRadius(float value) noexcept { localRadius = value; }

    Volume WorldVolume() const override;

protected:
    bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Bounds WorldBounds() const override;

private:
    Vector3 localCenter = Vector3::zero;
    float localRadius = 0.5f;
};

}  // namespace Engine
