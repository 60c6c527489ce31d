// The shape every ready-made shortcut shares: a tween of one property of an engine object, read and written
// through the object's handle, so a destroyed object is never touched, with the object as the tween's target.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/tween/Tween.h"

namespace Engine::Detail {

// get(T&) -> V reads the property, set(T&, V) writes it; fallback is the start read from a dead object.
template <class V, class T, class Get, class Set>
Tweener<V> PropertyTween(const Ref<T>& object, V end, float duration, V fallback, Get get, Set set) {
    Tweener<V> tween = Tween::To<V>(
        [object, get, fallback] {
            T* live = object.Get();
            return live ? static_cast<V>(get(*live)) : fallback;
        },
        [object, set](V value) {
            if (T* live = object.Get()) set(*live, value);
        },
        end, duration);
    tween.SetTarget(object);
    return tween;
}

}  // namespace Engine::Detail
