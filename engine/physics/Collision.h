// What a scene component is told about a collision: the other side's collider, body and object.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

class Collision {
public:
    Collision(Ref<Collider> other, Ref<Collider> own);

    // The other side's collider and its attached rigidbody (none when it has none).
    Ref<Collider> collider() const { return otherCollider; }
    Ref<Rigidbody> rigidbody() const { return otherBody; }
    // The other side's rigidbody object when it has a body, else its collider's object.
    Ref<GameObject> gameObject() const;
    Ref<Transform> transform() const;
    // The receiving side's own collider.
    Ref<Collider> thisCollider() const { return ownCollider; }
    // Nothing moves by dynamics here, so always zero.
    Vector3 relativeVelocity() const { return Vector3::zero; }

private:
    Ref<Collider> otherCollider;
    Ref<Collider> ownCollider;
    Ref<Rigidbody> otherBody;
};

}  // namespace Engine
