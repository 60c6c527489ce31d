// Marks an object as a body whose colliders report contacts. No dynamics are simulated: the flags are kept for
// the code that reads them, and the body moves only when its transform does.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"

namespace Engine {

class Rigidbody final : public Component {
public:
    bool isKinematic() const noexcept { return kinematic; }
    void SetIsKinematic(bool value) noexcept { kinematic = value; }
    // Off by default; nothing falls here.
    bool useGravity() const noexcept { return gravity; }
    void SetUseGravity(bool value) noexcept { gravity = value; }

    Vector3 position() const;
    Quaternion rotation() const;
    // Places the body's transform at once (there is no interpolation to wait for).
    void MovePosition(Vector3 value);
    void MoveRotation(Quaternion value);

private:
    bool kinematic = false;
    bool gravity = false;
};

}  // namespace Engine
