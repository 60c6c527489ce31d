// The placement forms of Instantiate: templates and their copies' roots through the template table, every other
// object as a deep copy.
#include "engine/resources/Instantiate.h"

#include "engine/objects/HierarchyCopy.h"
#include "engine/resources/Templates.h"

namespace Engine {

namespace {

Ref<GameObject> Copy(const Ref<GameObject>& original, const InstancePlacement& placement) {
    if (!original) Detail::ThrowNullOriginal();
    if (!original->templatePath().empty()) return Templates::Instantiate(original, placement);
    return HierarchyCopy::Copy(*original, placement);
}

}  // namespace

Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Ref<Transform>& parent,
                            bool instantiateInWorldSpace) {
    InstancePlacement placement;
    placement.parent = parent;
    placement.worldPositionStays = instantiateInWorldSpace;
    return Copy(original, placement);
}

Ref<GameObject> Instantiate(const Ref<GameObject>& original, Vector3 position, Quaternion rotation,
                            const Ref<Transform>& parent) {
    InstancePlacement placement;
    placement.parent = parent;
    placement.hasPose = true;
    placement.position = position;
    placement.rotation = rotation;
    return Copy(original, placement);
}

namespace Detail {

void ThrowNullOriginal() { throw Core::ArgumentException("The Object you want to instantiate is null.", "original"); }

}  // namespace Detail

}  // namespace Engine
