// The placement forms of Instantiate over the template table.
#include "engine/resources/Instantiate.h"

#include "engine/resources/Templates.h"

namespace Engine {

Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Ref<Transform>& parent,
                            bool instantiateInWorldSpace) {
    InstancePlacement placement;
    placement.parent = parent;
    placement.worldPositionStays = instantiateInWorldSpace;
    return Templates::Instantiate(original, placement);
}

Ref<GameObject> Instantiate(const Ref<GameObject>& original, Vector3 position, Quaternion rotation,
                            const Ref<Transform>& parent) {
    InstancePlacement placement;
    placement.parent = parent;
    placement.hasPose = true;
    placement.position = position;
    placement.rotation = rotation;
    return Templates::Instantiate(original, placement);
}

namespace Detail {

void ThrowNullOriginal() { throw Core::ArgumentException("The Object you want to instantiate is null.", "original"); }

}  // namespace Detail

}  // namespace Engine
