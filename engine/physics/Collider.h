// Base of the physics shapes: trigger flag, world bounds, the shape's own ray test, and the oriented box or
// sphere its contacts are measured with. Only enabled colliders on active objects take part in anything.
#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/objects/Component.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class Rigidbody;

class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const noexcept { return trigger; }
    void SetIsTrigger(bool value) noexcept { trigger = value; }

    // Alive, enabled and on an object active in the hierarchy.
    bool participates() const;
    // The world axis-aligned box around the shape; zero (centre and size) while the collider does not take part.
    Bounds bounds() const;
    // The rigidbody on this object or the nearest ancestor with one; none when there is none.
    Ref<Rigidbody> attachedRigidbody() const;

    // This collider alone, whatever its layer or trigger flag: the nearest hit within maxDistance in front of
    // the ray's origin. False while the collider does not take part; a ray starting inside a box or sphere
    // does not hit it, and a mesh is hit only on its front faces (unless Physics::queriesHitBackfaces).
    bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const;

    // The volume contacts are measured with: an oriented box (a mesh's is its local bounds) or a sphere.
    struct Volume {
        bool sphere = false;
        Vector3 center;
        Vector3 axes[3] = {Vector3::right, Vector3::up, Vector3::forward};  // unit, box only
        Vector3 halfExtents;                                                // box only
        float radius = 0.0f;                                                // sphere only
    };
    virtual Volume WorldVolume() const = 0;
    // Whether two volumes share a point (surfaces meeting count).
    static bool Overlaps(const Volume& a, const Volume& b);

protected:
    Collider();
    // The copy joins the colliders that raycasts and contacts see.
    Collider(const Collider& original);
    // The shape's test in world space, after the participation check; maxDistance may be infinite.
    virtual bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
    virtual Bounds WorldBounds() const = 0;

    // The object's local-to-world matrix (identity without an object).
    Matrix4x4 LocalToWorld() const;
    // An oriented box from a local box under the object's transform.
    Volume BoxVolume(Vector3 localCenter, Vector3 localSize) const;
    // The world box around a local box under the object's transform.
    Bounds BoxBounds(Vector3 localCenter, Vector3 localSize) const;
    // Slab test of a ray (already in the box's local space, any direction length) against a local box; on a hit
    // from outside, the entry parameter and the local normal of the entered face.
    static bool IntersectLocalBox(Vector3 origin, Vector3 direction, Vector3 boxMin, Vector3 boxMax, float maxDistance,
                                  float& enter, Vector3& localNormal);
    // World normal of a local one under matrix (inverse transpose), unit length.
    static Vector3 WorldNormal(const Matrix4x4& worldToLocal, Vector3 localNormal);

private:
    bool trigger = false;
};

namespace Detail {
// Every collider alive or awaiting its free, in creation order.
const std::vector<Collider*>& AllColliders();
}  // namespace Detail

}  // namespace Engine
