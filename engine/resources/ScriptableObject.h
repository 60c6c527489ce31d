// Base of the data assets and settings assets: engine-owned objects outside every scene, usually filled from a
// JSON file under the resources folder by the loader their type registered.
#pragma once

#include <type_traits>

#include "engine/objects/Object.h"

namespace Engine {

class ScriptableObject : public Object {
public:
    ScriptableObject() = default;

    // A new engine-owned T with its default values and an empty name.
    template <class T>
    static Ref<T> CreateInstance() {
        static_assert(std::is_base_of_v<ScriptableObject, T>, "CreateInstance makes ScriptableObject types");
        return Object::Create<T>();
    }
};

}  // namespace Engine
