// Deep copies of scene objects, the engine side of Instantiate for anything that is not a template: every object of
// the hierarchy and every component with its current state, handles into the hierarchy turned to the copies.
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/InstancePlacement.h"

namespace Engine {

class HierarchyCopy {
public:
    HierarchyCopy() = delete;

    // original is alive. Throws NotSupportedException, before anything is made, when a component of the hierarchy
    // has no copy; an exception from a component's copy constructor removes the partial copy and passes on.
    static Ref<GameObject> Copy(GameObject& original, const InstancePlacement& placement);
};

}  // namespace Engine
