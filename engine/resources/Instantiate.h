// Copies of objects: Instantiate(Resources::Load<GameObject>("Templates/Cup"), parent) builds a new "Cup(Clone)";
// Instantiate(itemTemplate, list) copies a scene object as it stands now.
//
// Templates are C++ factories, so a template, and the root of a copy of one, is copied by running its factory
// again (a copy of a copy is named "Cup(Clone)(Clone)"); nothing an instance changed after it was built is carried
// over. Any other scene object (a child of a template or of a copy, or an object built by hand) is copied deeply:
// its whole hierarchy with names, tags, layers, active switches, local placements and every component with its
// current state (each component type's copy constructor). Handles the copied components hold to objects of the
// hierarchy are turned to their copies; handles to anything outside are kept. A copy's life starts anew: the
// copy's components awake once the whole copy is named and placed, as a new object's do (on an active copy), and
// start on the next frame; routines, timed destruction and the engine's own bookkeeping are not copied.
//
// A root copy is in the active scene, or under parent. Failures are programming mistakes: a none or destroyed
// original throws ArgumentException("The Object you want to instantiate is null.", "original"); a hierarchy
// holding a component that cannot be copied throws NotSupportedException naming its type, before anything is
// made; a template whose registration is gone throws InvalidOperationException.
#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"

namespace Engine {

// Without a parent the copy's root takes the original's world position and rotation; with one, the original's
// local placement relative to it, or, with instantiateInWorldSpace, the original's world placement. (A template's
// local placement is its world placement.)
Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Ref<Transform>& parent = {},
                            bool instantiateInWorldSpace = false);
// The copy's root gets this world position and rotation (its local scale is the original's).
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

// A component: copies its object and returns the copy's matching component.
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
