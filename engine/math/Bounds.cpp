// Box containment, overlap and the slab ray test.
#include "engine/math/Bounds.h"

#include <cmath>
#include <utility>

namespace Engine {

// Tests points, boxes and rays against the box after turning centre and extents into its lowest
// and highest corners. The comparisons include the edges, so boxes that merely touch intersect.
bool Bounds::Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    Vector3 lo = min(), hi = max(), otherLo = other.min(), otherHi = other.max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y && lo.z <= otherHi.z &&
           hi.z >= otherLo.z;
}

Vector3 Bounds::ClosestPoint(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return {Mathf::Clamp(p.x, lo.x, hi.x), Mathf::Clamp(p.y, lo.y, hi.y), Mathf::Clamp(p.z, lo.z, hi.z)};
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    Vector3 lo = min(), hi = max();
    // The ray is inside all slabs handled so far for t in tNear..tFar; each axis narrows that
    // range.
    float tNear = -Mathf::Infinity, tFar = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        float origin = ray.origin[axis], direction = ray.direction[axis];
        if (std::fabs(direction) < 1e-12f) {
            // Parallel to this slab: inside it or never.
            if (origin < lo[axis] || origin > hi[axis]) {
                distance = 0.0f;
                return false;
            }
            continue;
        }
        float t1 = (lo[axis] - origin) / direction, t2 = (hi[axis] - origin) / direction;
        // A negative direction meets the high face first.
        if (t1 > t2) std::swap(t1, t2);
        tNear = Mathf::Max(tNear, t1);
        tFar = Mathf::Min(tFar, t2);
        // Either the slab ranges do not overlap or the box lies wholly behind the origin.
        if (tNear > tFar || tFar < 0.0f) {
            distance = 0.0f;
            return false;
        }
    }
    // From x = -5 along +x, a box spanning -1..1 gives 4; an origin inside has a negative tNear,
    // hence 0.
    distance = Mathf::Max(tNear, 0.0f);
    return true;
}

}  // namespace Engine
