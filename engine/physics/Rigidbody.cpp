// A body is its transform here: reads and moves go straight to it.
#include "engine/physics/Rigidbody.h"

#include "engine/objects/Transform.h"

namespace Engine {

Vector3 Rigidbody::position() const { return transform()->position(); }

Quaternion Rigidbody::rotation() const { return transform()->rotation(); }

void Rigidbody::MovePosition(Vector3 value) { transform()->SetPosition(value); }

void Rigidbody::MoveRotation(Quaternion value) { transform()->SetRotation(value); }

}  // namespace Engine
