// Resets, world scale, filling the parent rectangle and deferred destruction for engine objects.
#include "framework/helpers/EngineClassesExtension.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace Modules::General::EngineClassesExtension {

namespace {
// A value of about zero, including a tiny negative one, becomes the positive Epsilon, so its sign
// is lost but the divisor is not zero.
float SafeDivisor(float value) { return Engine::Mathf::Approximately(value, 0.0f) ? Engine::Mathf::Epsilon : value; }
}  // namespace

void LocalReset(const Engine::Ref<Engine::Transform>& transform, float z) {
    transform->SetLocalPosition(Engine::Vector3(0.0f, 0.0f, z));
    transform->SetLocalRotation(Engine::Quaternion::identity);
    transform->SetLocalScale(Engine::Vector3(1.0f, 1.0f, 1.0f));
}

void GlobalReset(const Engine::Ref<Engine::Transform>& transform, float z) {
    transform->SetPosition(Engine::Vector3(0.0f, 0.0f, z));
    transform->SetRotation(Engine::Quaternion::identity);
    // Goes through SetGlobalScale because a plain local scale of 1 would leave the object at its
    // parent's scale.
    SetGlobalScale(transform, Engine::Vector3(1.0f, 1.0f, 1.0f));
}

void SetGlobalScale(const Engine::Ref<Engine::Transform>& transform, Engine::Vector3 scale) {
    // With a local scale of 1 the lossy scale read next is that of the parents alone. For a parent
    // scale of 2 and a wanted 3 it reads 2 and sets 3 / 2 = 1.5; an old local scale of 5 left in
    // place would make it read 10 and set 0.3.
    transform->SetLocalScale(Engine::Vector3(1.0f, 1.0f, 1.0f));
    const Engine::Vector3 lossy = transform->lossyScale();
    transform->SetLocalScale(Engine::Vector3(scale.x / SafeDivisor(lossy.x), scale.y / SafeDivisor(lossy.y),
                                             scale.z / SafeDivisor(lossy.z)));
}

void FillParent(const Engine::Ref<Engine::Transform>& transform) {
    if (auto rect = transform->gameObject()->GetComponent<Engine::RectTransform>()) FillParent(rect);
}

void FillParent(const Engine::Ref<Engine::RectTransform>& rect) {
    rect->SetAnchorMin(Engine::Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(Engine::Vector2(1.0f, 1.0f));
    // Offsets are distances from the anchors, so with those on the parent's corners, zero puts
    // this rectangle's corners there too.
    rect->SetOffsetMin(Engine::Vector2(0.0f, 0.0f));
    rect->SetOffsetMax(Engine::Vector2(0.0f, 0.0f));
    rect->transform()->SetLocalScale(Engine::Vector3(1.0f, 1.0f, 1.0f));
}

void SafeDestroy(const Engine::Ref<Engine::Object>& object) { Engine::Object::Destroy(object); }

}  // namespace Modules::General::EngineClassesExtension
