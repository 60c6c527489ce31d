// The one absence test for anything the framework holds: null, or an engine object that has been destroyed.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"

namespace Modules::General::ObjectExtension {

template <class T>
bool IsNull(const Engine::Ref<T>& object) {
    return !object;
}

// A raw pointer is only safe within the frame it was obtained in; an engine object still counts as absent
// once destroyed.
template <class T>
bool IsNull(const T* object) {
    if (object == nullptr) return true;
    if constexpr (std::is_base_of_v<Engine::Object, T>) {
        return !Engine::Detail::IsAlive(*object);
    } else {
        return false;
    }
}

template <class T>
bool IsNull(const std::shared_ptr<T>& object) {
    return IsNull(object.get());
}

inline bool IsNull(std::nullptr_t) { return true; }

}  // namespace Modules::General::ObjectExtension
