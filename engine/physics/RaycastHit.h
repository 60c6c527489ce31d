// What a raycast found: where, facing which way, how far along the ray, on which collider.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;          // world space
    Vector3 normal;         // world space, unit length, facing the ray's side of the surface
    float distance = 0.0f;  // from the ray's origin to point
    // On a mesh collider: the hit triangle's uv interpolated at the hit (zero when the mesh has no uv); zero on
    // other colliders.
    Vector2 textureCoord;
    // On a mesh collider: the weights of the triangle's three vertices at the hit; zero on other colliders.
    Vector3 barycentricCoordinate;
    // On a mesh collider: the triangle's number (its first index / 3); -1 on other colliders.
    int triangleIndex = -1;
    Ref<Collider> collider;

    // The collider's transform and attached rigidbody; none when the collider is none or gone.
    Ref<Transform> transform() const;
    Ref<Rigidbody> rigidbody() const;
};

}  // namespace Engine
