// The hit's derived handles, read through the collider so they turn none with it.
#include "engine/physics/RaycastHit.h"

#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

Ref<Transform> RaycastHit::transform() const { return collider ? collider->transform() : Ref<Transform>(); }

Ref<Rigidbody> RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : Ref<Rigidbody>(); }

}  // namespace Engine
