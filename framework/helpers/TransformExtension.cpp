// One-coordinate moves of a transform and its full hierarchy name.
#include "framework/helpers/TransformExtension.h"

namespace Modules::General::TransformExtension {

// Moves a transform along one axis and builds its path in the hierarchy. Each setter reads the
// whole position, changes one component and writes it back, so the other two keep the values just
// read. The setters use the transform without a null test, while the path function accepts null.
void SetLocalPositionX(const Engine::Ref<Engine::Transform>& transform, float value) {
    auto position = transform->localPosition();
    position.x = value;
    transform->SetLocalPosition(position);
}
void SetLocalPositionY(const Engine::Ref<Engine::Transform>& transform, float value) {
    auto position = transform->localPosition();
    position.y = value;
    transform->SetLocalPosition(position);
}
void SetLocalPositionZ(const Engine::Ref<Engine::Transform>& transform, float value) {
    auto position = transform->localPosition();
    position.z = value;
    transform->SetLocalPosition(position);
}
// Works in world space: under an unrotated, unscaled parent at x = 10, the value 12 leaves the
// local x at 2.
void SetGlobalPositionX(const Engine::Ref<Engine::Transform>& transform, float value) {
    auto position = transform->position();
    position.x = value;
    transform->SetPosition(position);
}
void SetGlobalPositionY(const Engine::Ref<Engine::Transform>& transform, float value) {
    auto position = transform->position();
    position.y = value;
    transform->SetPosition(position);
}
void SetGlobalPositionZ(const Engine::Ref<Engine::Transform>& transform, float value) {
    auto position = transform->position();
    position.z = value;
    transform->SetPosition(position);
}

std::string FullTransformName(const Engine::Ref<Engine::Transform>& transform) {
    std::string name;
    // Climbs from the transform to its root and puts each name in front: "/Leaf", then
    // "/Child/Leaf", then "/Root/Child/Leaf".
    for (auto at = transform; at; at = at->parent()) name = "/" + at->name() + name;
    return name;
}

}  // namespace Modules::General::TransformExtension
