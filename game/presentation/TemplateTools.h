// Placing a copy of a template component under a parent with identity local rotation.
#pragma once

#include <type_traits>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/resources/Instantiate.h"

namespace TemplateTools {

// A copy of the template's object, put under parent keeping its world placement of that moment, then given
// identity local rotation and the local position (zero when none is given); returns the copy's component.
template <class T>
requires std::is_base_of_v<Engine::Component, T> Engine::Ref<T> Instantiate(
    const Engine::Ref<Engine::Transform>& parent, const Engine::Ref<T>& templateComponent,
    Engine::Vector3 localPosition = Engine::Vector3::zero) {
    Engine::Ref<T> copy = Engine::Instantiate(templateComponent);
    auto transform = copy->transform();
    transform->SetParent(parent, true);
    transform->SetLocalRotation(Engine::Quaternion::identity);
    transform->SetLocalPosition(localPosition);
    return copy;
}

}  // namespace TemplateTools
