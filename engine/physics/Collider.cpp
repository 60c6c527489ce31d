// Shared collider rules: participation, the registry the queries walk, and the box maths the shapes share.
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

namespace {

// Never destroyed: colliders freed during process exit still unregister safely.
std::vector<Collider*>& Registry() {
    // Holds what the collider shapes share: a registry that both constructors join and the
    // destructor leaves, the participation check, and the box and sphere maths. Raycast and bounds
    // check participation first and only then call the shape's own IntersectRay or WorldBounds.
    // The box helpers start from the object's local-to-world matrix: BoxVolume makes an oriented
    // box, BoxBounds encloses that in an axis-aligned one, and Overlaps compares two finished
    // volumes.
    static auto* colliders = new std::vector<Collider*>();
    return *colliders;
}

float AbsDot(Vector3 a, Vector3 b) { return std::fabs(Vector3::Dot(a, b)); }

// Convex boxes are apart exactly when their projections on some axis are apart, so the first
// separating axis settles the answer and overlap needs every candidate to fail.
bool BoxesOverlap(const Collider::Volume& a, const Collider::Volume& b) {
    // Separating axes: the 3 + 3 face normals and the 9 edge cross products.
    const Vector3 offset = b.center - a.center;
    auto separated = [&](Vector3 axis) {
        const float length = axis.magnitude();
        if (length < 1e-6f) return false;  // parallel edges give no axis of their own
        const Vector3 unit = axis / length;
        // Half the length of the box's projection on the axis. Half extents (1, 1, 1) along x, y
        // and z, seen on (0.707, 0.707, 0), give about 1.41.
        const float ra = a.halfExtents.x * AbsDot(a.axes[0], unit) + a.halfExtents.y * AbsDot(a.axes[1], unit) +
                         a.halfExtents.z * AbsDot(a.axes[2], unit);
        const float rb = b.halfExtents.x * AbsDot(b.axes[0], unit) + b.halfExtents.y * AbsDot(b.axes[1], unit) +
                         b.halfExtents.z * AbsDot(b.axes[2], unit);
        // Strictly greater, so boxes that only touch still count as overlapping.
        return AbsDot(offset, unit) > ra + rb;
    };
    for (const Vector3& axis : a.axes) {
        if (separated(axis)) return false;
    }
    for (const Vector3& axis : b.axes) {
        if (separated(axis)) return false;
    }
    for (const Vector3& u : a.axes) {
        for (const Vector3& v : b.axes) {
            if (separated(Vector3::Cross(u, v))) return false;
        }
    }
    return true;
}

Vector3 ClosestPointOnBox(const Collider::Volume& box, Vector3 point) {
    const Vector3 offset = point - box.center;
    Vector3 closest = box.center;
    const float half[3] = {box.halfExtents.x, box.halfExtents.y, box.halfExtents.z};
    for (int i = 0; i < 3; ++i) {
        // A coordinate of 3 along an axis with half extent 1 is pulled back to 1. With
        // perpendicular axes a point inside the box stays where it is, so a sphere centred there
        // is at distance 0.
        const float along = std::clamp(Vector3::Dot(offset, box.axes[i]), -half[i], half[i]);
        closest += box.axes[i] * along;
    }
    return closest;
}

}  // namespace

namespace Detail {
// This is the live list, not a copy: creating or destroying a collider while looping over it
// invalidates the loop's iterators.
const std::vector<Collider*>& AllColliders() { return Registry(); }
}  // namespace Detail

Collider::Collider() { Registry().push_back(this); }

// Registers explicitly because copying the base and the trigger flag would not put the new object
// in the list.
Collider::Collider(const Collider& original) : Behaviour(original), trigger(original.trigger) {
    Registry().push_back(this);
}

Collider::~Collider() {
    auto& list = Registry();
    // std::remove keeps the remaining entries in their order, so the list stays in creation order.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool Collider::participates() const {
    if (!Detail::IsAlive(*this) || !enabled()) return false;
    auto object = gameObject();
    return object && object->activeInHierarchy();
}

Bounds Collider::bounds() const { return participates() ? WorldBounds() : Bounds(); }

Ref<Rigidbody> Collider::attachedRigidbody() const {
    auto object = gameObject();
    return object ? object->GetComponentInParent<Rigidbody>(true) : Ref<Rigidbody>();
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
    // The negated comparison refuses NaN as well as negative distances. A zero direction describes
    // no ray.
    if (!participates() || !(maxDistance >= 0.0f) || ray.direction.sqrMagnitude() == 0.0f) return false;
    // The shape fills a local record, so the caller's hitInfo is left untouched on a miss.
    RaycastHit hit;
    if (!IntersectRay(ray, maxDistance, hit)) return false;
    hit.collider = Ref<Collider>(const_cast<Collider*>(this));
    hitInfo = hit;
    return true;
}

bool Collider::Overlaps(const Volume& a, const Volume& b) {
    if (a.sphere && b.sphere) {
        // Squares are compared to avoid a square root. Radii 1 and 2 with centres 3 apart give 9
        // <= 9, so touching spheres overlap.
        const float reach = a.radius + b.radius;
        return (a.center - b.center).sqrMagnitude() <= reach * reach;
    }
    if (a.sphere != b.sphere) {
        const Volume& sphere = a.sphere ? a : b;
        const Volume& box = a.sphere ? b : a;
        return (ClosestPointOnBox(box, sphere.center) - sphere.center).sqrMagnitude() <= sphere.radius * sphere.radius;
    }
    return BoxesOverlap(a, b);
}

Matrix4x4 Collider::LocalToWorld() const {
    auto own = transform();
    return own ? own->localToWorldMatrix() : Matrix4x4::identity;
}

Collider::Volume Collider::BoxVolume(Vector3 localCenter, Vector3 localSize) const {
    const Matrix4x4 matrix = LocalToWorld();
    Volume volume;
    volume.center = matrix.MultiplyPoint3x4(localCenter);
    const float half[3] = {std::fabs(localSize.x) * 0.5f, std::fabs(localSize.y) * 0.5f, std::fabs(localSize.z) * 0.5f};
    float extents[3];
    for (int i = 0; i < 3; ++i) {
        const Vector3 column = matrix.GetColumn(i);
        // Column i is where the matrix sends local axis i, so its length is the scale along that
        // axis: size 2 under scale 3 has half 1, length 3 and extent 3.
        const float length = column.magnitude();
        // An axis scaled to zero has no direction to normalise. A fixed unit axis replaces it, and
        // the extent below becomes 0.
        volume.axes[i] = length > 0.0f ? column / length
                                       : (i == 0   ? Vector3::right
                                          : i == 1 ? Vector3::up
                                                   : Vector3::forward);
        extents[i] = half[i] * length;
    }
    volume.halfExtents = Vector3(extents[0], extents[1], extents[2]);
    return volume;
}

Bounds Collider::BoxBounds(Vector3 localCenter, Vector3 localSize) const {
    const Volume box = BoxVolume(localCenter, localSize);
    // Each component adds up how far the three box axes reach along one world axis. A cube with
    // half extents 1 turned 45 degrees about y reaches 0.707 + 0.707 = 1.41 along x.
    const Vector3 reach(AbsDot(box.axes[0], Vector3::right) * box.halfExtents.x +
                            AbsDot(box.axes[1], Vector3::right) * box.halfExtents.y +
                            AbsDot(box.axes[2], Vector3::right) * box.halfExtents.z,
                        AbsDot(box.axes[0], Vector3::up) * box.halfExtents.x +
                            AbsDot(box.axes[1], Vector3::up) * box.halfExtents.y +
                            AbsDot(box.axes[2], Vector3::up) * box.halfExtents.z,
                        AbsDot(box.axes[0], Vector3::forward) * box.halfExtents.x +
                            AbsDot(box.axes[1], Vector3::forward) * box.halfExtents.y +
                            AbsDot(box.axes[2], Vector3::forward) * box.halfExtents.z);
    return Bounds(box.center, reach * 2.0f);
}

// Keeps the latest entry and the earliest exit over the three slabs; the ray crosses the box only
// while near <= far. For a box from -1 to 1 on each axis, origin (-3, 0, 0) and direction (1, 0,
// 0), the x slab gives 2 and 4 and the other two set no limit, so enter is 2 and the normal (-1,
// 0, 0).
bool Collider::IntersectLocalBox(Vector3 origin, Vector3 direction, Vector3 boxMin, Vector3 boxMax, float maxDistance,
                                 float& enter, Vector3& localNormal) {
    float near = -Mathf::Infinity;
    float far = Mathf::Infinity;
    int nearAxis = -1;
    float nearSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis];
        const float d = direction[axis];
        const float low = boxMin[axis];
        const float high = boxMax[axis];
        // A ray parallel to the slab misses if it starts outside and is not limited if it starts
        // within. Dividing instead would give 0 / 0 for an origin lying on a face.
        if (d == 0.0f) {
            if (o < low || o > high) return false;
            continue;
        }
        float t0 = (low - o) / d;
        float t1 = (high - o) / d;
        float sign = -1.0f;  // entering through the low face: its normal points down the axis
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        // On a tie, as when entering through an edge, the lower axis keeps the normal.
        if (t0 > near) {
            near = t0;
            nearAxis = axis;
            nearSign = sign;
        }
        far = std::min(far, t1);
        if (near > far) return false;
    }
    // An origin inside (or on) the box enters it at no face in front of the ray.
    if (nearAxis < 0 || near < 0.0f || near > maxDistance) return false;
    const bool inside = origin.x > boxMin.x && origin.x < boxMax.x && origin.y > boxMin.y && origin.y < boxMax.y &&
                        origin.z > boxMin.z && origin.z < boxMax.z;
    if (inside) return false;
    enter = near;
    localNormal = Vector3::zero;
    localNormal[nearAxis] = nearSign;
    return true;
}

// Normals need the inverse transpose to stay perpendicular to a surface under uneven scale. With
// scale (2, 1, 1), m00 is 0.5, so (0.707, 0.707, 0) becomes (0.354, 0.707, 0) and then, at unit
// length, (0.447, 0.894, 0).
Vector3 Collider::WorldNormal(const Matrix4x4& worldToLocal, Vector3 localNormal) {
    // The transpose of the inverse applied to the normal: rows of worldToLocal taken as columns.
    const Vector3 n(
        worldToLocal.m00 * localNormal.x + worldToLocal.m10 * localNormal.y + worldToLocal.m20 * localNormal.z,
        worldToLocal.m01 * localNormal.x + worldToLocal.m11 * localNormal.y + worldToLocal.m21 * localNormal.z,
        worldToLocal.m02 * localNormal.x + worldToLocal.m12 * localNormal.y + worldToLocal.m22 * localNormal.z);
    const float length = n.magnitude();
    return length > 0.0f ? n / length : Vector3::zero;
}

}  // namespace Engine
