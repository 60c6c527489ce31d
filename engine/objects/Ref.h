// A handle to an engine object that turns false the moment the object is destroyed; the only way code outside
// the engine holds an object across calls.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

class Object;

namespace Detail {

// Shared by an object and every handle to it; the engine clears it when the object is destroyed, while the
// object's memory may live on until the frame ends.
struct Liveness {
    bool alive = true;
};

const std::shared_ptr<Liveness>& LivenessOf(const Object& object) noexcept;
[[noreturn]] void ThrowDestroyedAccess();

}  // namespace Detail

template <class T>
class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    // From a live object (typically `this` inside a component); nullptr gives none.
    Ref(T* object) : object(object) {
        if (object) life = Detail::LivenessOf(*object);
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
    noexcept : object(other.object), life(other.life) {}

    // The object, or nullptr once it has been destroyed (or when the handle was never set).
    T* Get() const noexcept { return life && life->alive ? object : nullptr; }
    bool IsAlive() const noexcept { return Get() != nullptr; }
    explicit operator bool() const noexcept { return IsAlive(); }

    // Reaching through a dead handle is a programming mistake: it throws NullReferenceException.
    T* operator->() const {
        T* live = Get();
        if (!live) Detail::ThrowDestroyedAccess();
        return live;
    }
    T& operator*() const { return *operator->(); }

    // The same object seen as U (dynamic_cast); none when it is not a U or is dead.
    template <class U>
    Ref<U> As() const {
        U* cast = dynamic_cast<U*>(Get());
        Ref<U> result;
        if (cast) {
            result.object = cast;
            result.life = life;
        }
        return result;
    }

    void Reset() noexcept {
        object = nullptr;
        life.reset();
    }

    // Destroyed objects compare equal to none and to each other, as the engine's own null test does.
    friend bool operator==(const Ref& ref, std::nullptr_t) noexcept { return !ref.IsAlive(); }
    template <class U>
    bool operator==(const Ref<U>& other) const noexcept {
        return AsObject(Get()) == AsObject(other.Get());
    }
    template <class U>
    requires std::is_base_of_v<Object, U>
    bool operator==(const U* other) const noexcept { return AsObject(Get()) == AsObject(other); }

private:
    template <class U>
    friend class Ref;

    template <class U>
    static const Object* AsObject(const U* value) noexcept {
        return value;
    }

    T* object = nullptr;
    std::shared_ptr<Detail::Liveness> life;
};

}  // namespace Engine
