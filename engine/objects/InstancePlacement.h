// Where Instantiate puts a copy's root.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"

namespace Engine {

class Transform;

struct InstancePlacement {
    Ref<Transform> parent;            // none: a root of the active scene
    bool worldPositionStays = false;  // with a parent: keep the original's world placement instead of its local one
    bool hasPose = false;             // then position and rotation are the copy's world pose (scale stays local)
    Vector3 position;
    Quaternion rotation = Quaternion::identity;
};

}  // namespace Engine
