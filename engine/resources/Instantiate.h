// Copies of templates: Instantiate(Resources::Load<GameObject>("Templates/Cup"), parent) builds a new "Cup(Clone)".
//
// Templates are C++ factories, so a copy is built by running the original's template again: the template itself
// or the root of an earlier copy (a copy of a copy is named "Cup(Clone)(Clone)"). Nothing an instance changed
// after it was built (names, placement, components, fields) is carried over. Every component of the copy awakes
// once the copy is named and placed. The copy's root is in the active scene, or under parent.
//
// Failures are programming mistakes: a none original throws ArgumentException("The Object you want to instantiate
// is null.", "original"); an object that is neither a template nor a copy's root throws NotSupportedException; a
// template whose registration is gone throws InvalidOperationException.
#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"

namespace Engine {

// With a parent the copy keeps its template's local placement relative to it, or, with instantiateInWorldSpace,
// its template's placement as world values.
Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Ref<Transform>& parent = {},
                            bool instantiateInWorldSpace = false);
// The copy's root gets this world position and rotation (its local scale is the template's).
Ref<GameObject> Instantiate(const Ref<GameObject>& original, Vector3 position, Quaternion rotation,
                            const Ref<Transform>& parent = {});

namespace Detail {
// The component of copy that stands where original stands on its object: the same type, the same place among
// that object's components of the type. None when the copy has no such component.
template <class T>
Ref<T> CorrespondingComponent(const Ref<T>& original, const Ref<GameObject>& copy) {
    if (!copy) return {};
    std::vector<Ref<T>> mine = original->gameObject()->template GetComponents<T>();
    std::vector<Ref<T>> theirs = copy->template GetComponents<T>();
    for (std::size_t i = 0; i < mine.size() && i < theirs.size(); ++i) {
        if (mine[i] == original) return theirs[i];
    }
    return {};
}
[[noreturn]] void ThrowNullOriginal();
}  // namespace Detail

// A component of a template (or of a copy's root): copies its object and returns the copy's matching component.
template <class T>
requires std::is_base_of_v<Component, T> Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent = {},
                                                            bool instantiateInWorldSpace = false) {
    if (!original) Detail::ThrowNullOriginal();
    return Detail::CorrespondingComponent(original,
                                          Instantiate(original->gameObject(), parent, instantiateInWorldSpace));
}

template <class T>
requires std::is_base_of_v<Component, T> Ref<T> Instantiate(const Ref<T>& original, Vector3 position,
                                                            Quaternion rotation, const Ref<Transform>& parent = {}) {
    if (!original) Detail::ThrowNullOriginal();
    return Detail::CorrespondingComponent(original, Instantiate(original->gameObject(), position, rotation, parent));
}

}  // namespace Engine
