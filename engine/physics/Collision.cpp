// The collision record handed to each side; the other side's handles are taken when the contact is reported.
#include "engine/physics/Collision.h"

#include <utility>

#include "engine/objects/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

Collision::Collision(Ref<Collider> other, Ref<Collider> own)
    : otherCollider(std::move(other)), ownCollider(std::move(own)) {
    if (otherCollider) otherBody = otherCollider->attachedRigidbody();
}

Ref<GameObject> Collision::gameObject() const {
    if (otherBody) return otherBody->gameObject();
    return otherCollider ? otherCollider->gameObject() : Ref<GameObject>();
}

Ref<Transform> Collision::transform() const {
    auto object = gameObject();
    return object ? object->transform() : Ref<Transform>();
}

}  // namespace Engine
