// Mesh rays: the ray goes into the mesh's local space once, then one Moller-Trumbore test per triangle.
#include "engine/physics/MeshCollider.h"

#include "engine/physics/Physics.h"

namespace Engine {

// Tests rays against a mesh's triangles, while bounds and contacts use only the box of the mesh's
// local bounds. IntersectRay moves the ray into local space, keeps the nearest accepted triangle,
// and fills in the hit from it after the loop. Without a mesh, rays miss and the box shrinks to a
// point at the object's position.
Collider::Volume MeshCollider::WorldVolume() const {
    const Mesh* shape = mesh.Get();
    if (!shape) return BoxVolume(Vector3::zero, Vector3::zero);
    const Bounds local = shape->bounds();
    return BoxVolume(local.center, local.size());
}

Bounds MeshCollider::WorldBounds() const {
    const Mesh* shape = mesh.Get();
    if (!shape) return Bounds(LocalToWorld().GetPosition(), Vector3::zero);
    const Bounds local = shape->bounds();
    return BoxBounds(local.center, local.size());
}

bool MeshCollider::IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Mesh* shape = mesh.Get();
    if (!shape) return false;
    const std::vector<Vector3>& vertices = shape->vertices();
    const std::vector<int>& triangles = shape->triangles();
    if (triangles.empty()) return false;
    const Matrix4x4 toLocal = LocalToWorld().inverse();
    const Vector3 origin = toLocal.MultiplyPoint3x4(ray.origin);
    // Must not be normalised: the local parameter then equals the world distance along a unit ray.
    // Under scale 2 the direction becomes 0.5 long, so a local gap of 1 gives 2.
    const Vector3 direction = toLocal.MultiplyVector(ray.direction);
    const bool backfaces = Physics::queriesHitBackfaces();

    // Starting at maxDistance makes the range limit and the nearest-so-far test one comparison. A
    // first hit exactly at maxDistance still counts.
    float best = maxDistance;
    int bestTriangle = -1;
    float bestU = 0.0f;
    float bestV = 0.0f;
    // The bound ignores an incomplete triple at the end of the index list.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const Vector3& a = vertices[static_cast<size_t>(triangles[t])];
        const Vector3 edge1 = vertices[static_cast<size_t>(triangles[t + 1])] - a;
        const Vector3 edge2 = vertices[static_cast<size_t>(triangles[t + 2])] - a;
        const Vector3 p = Vector3::Cross(direction, edge2);
        // det = -Dot(direction, Cross(edge1, edge2)): positive when the ray meets the front face.
        const float det = Vector3::Dot(edge1, p);
        // A zero det means the ray runs parallel to the triangle or the triangle has no area, and
        // would divide by zero below.
        if (backfaces ? det == 0.0f : !(det > 0.0f)) continue;
        const float inverse = 1.0f / det;
        const Vector3 s = origin - a;
        const float u = Vector3::Dot(s, p) * inverse;
        if (u < 0.0f || u > 1.0f) continue;
        const Vector3 q = Vector3::Cross(s, edge1);
        const float v = Vector3::Dot(direction, q) * inverse;
        // With u = 0.7 and v = 0.4 the sum of 1.1 puts the point beyond the edge opposite corner
        // a.
        if (v < 0.0f || u + v > 1.0f) continue;
        const float distance = Vector3::Dot(edge2, q) * inverse;
        // Strictly nearer only, so of two equal hits the earlier triangle stays.
        if (distance < 0.0f || distance > best || (bestTriangle >= 0 && distance == best)) continue;
        best = distance;
        bestTriangle = static_cast<int>(t / 3);
        bestU = u;
        bestV = v;
    }
    if (bestTriangle < 0) return false;

    const size_t first = static_cast<size_t>(bestTriangle) * 3;
    const int i0 = triangles[first];
    const int i1 = triangles[first + 1];
    const int i2 = triangles[first + 2];
    // The corner weights sum to 1: bestU = bestV = 0.25 leaves 0.5 for the first corner.
    const float w0 = 1.0f - bestU - bestV;
    hit.distance = best;
    hit.point = ray.GetPoint(best);
    hit.triangleIndex = bestTriangle;
    hit.barycentricCoordinate = Vector3(w0, bestU, bestV);
    const std::vector<Vector2>& uv = shape->uv();
    if (!uv.empty()) {
        const Vector2 uv0 = uv[static_cast<size_t>(i0)];
        const Vector2 uv1 = uv[static_cast<size_t>(i1)];
        const Vector2 uv2 = uv[static_cast<size_t>(i2)];
        hit.textureCoord =
            Vector2(uv0.x * w0 + uv1.x * bestU + uv2.x * bestV, uv0.y * w0 + uv1.y * bestU + uv2.y * bestV);
    }
    const Vector3& a = vertices[static_cast<size_t>(i0)];
    // Its length depends on the triangle's area; WorldNormal brings it to unit length after the
    // transform.
    Vector3 faceNormal = Vector3::Cross(vertices[static_cast<size_t>(i1)] - a, vertices[static_cast<size_t>(i2)] - a);
    // A back face hit (when allowed) reports the side the ray came from.
    if (Vector3::Dot(faceNormal, direction) > 0.0f) faceNormal = -faceNormal;
    hit.normal = WorldNormal(toLocal, faceNormal);
    return true;
}

}  // namespace Engine
