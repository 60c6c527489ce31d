// An oriented box: center and size in the object's local space.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider final : public Collider {
public:
    Vector3 center() const noexcept { return localCenter; }
    void SetCenter(Vector3 value) noexcept { localCenter = value; }
    // (1, 1, 1) by default; negative components count by their size.
    Vector3 size() const noexcept { return localSize; }
    void SetSize(Vector3 value) noexcept { localSize = value; }

    Volume WorldVolume() const override;

protected:
    bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Bounds WorldBounds() const override;

private:
    Vector3 localCenter = Vector3::zero;
    Vector3 localSize = Vector3::one;
};

}  // namespace Engine
