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

// While Instantiate copies a hierarchy on this thread (see HandleRetargeting.h): handles written into the copies
// are noted, so those pointing into the original can be turned to the copies once every copy exists.
class HandleRetargeting;
inline constinit thread_local HandleRetargeting* activeRetargeting = nullptr;
// Where a noted handle's object was copied to: the copy's address for the same subobject, and its liveness.
struct RetargetedObject {
    void* address = nullptr;
    std::shared_ptr<Liveness> life;
};
using RetargetHandle = void (*)(void* handle, const HandleRetargeting& copies);
void NoteHandle(void* handle, RetargetHandle retarget);
void ForgetHandle(void* handle) noexcept;
bool FindCopy(const HandleRetargeting& copies, const Liveness* original, const void* address, RetargetedObject& copy);

}  // namespace Detail

template <class T>
class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    // From a live object (typically `this` inside a component); nullptr gives none.
    Ref(T* object) : object(object) {
        if (object) life = Detail::LivenessOf(*object);
        Note();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
    noexcept : object(other.object), life(other.life) { Note(); }
    Ref(const Ref& other) noexcept : object(other.object), life(other.life) { Note(); }
    Ref(Ref&& other) noexcept : object(other.object), life(std::move(other.life)) { Note(); }
    Ref& operator=(const Ref& other) noexcept {
        object = other.object;
        life = other.life;
        Note();
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        object = other.object;
        life = std::move(other.life);
        Note();
        return *this;
    }
    ~Ref() {
        if (Detail::activeRetargeting) [[unlikely]]
            Detail::ForgetHandle(this);
    }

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
        return cast ? Ref<U>(cast, life) : Ref<U>();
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

    Ref(T* object, std::shared_ptr<Detail::Liveness> life) noexcept : object(object), life(std::move(life)) { Note(); }

    void Note() noexcept {
        if (Detail::activeRetargeting) [[unlikely]]
            Detail::NoteHandle(this, &Retarget);
    }
    // Points the handle at the copy of its object when that object was copied; else leaves it.
    static void Retarget(void* handle, const Detail::HandleRetargeting& copies) {
        Ref& ref = *static_cast<Ref*>(handle);
        Detail::RetargetedObject copy;
        if (!ref.life || !Detail::FindCopy(copies, ref.life.get(), ref.object, copy)) return;
        ref.object = static_cast<T*>(copy.address);
        ref.life = std::move(copy.life);
    }

    template <class U>
    static const Object* AsObject(const U* value) noexcept {
        return value;
    }

    T* object = nullptr;
    std::shared_ptr<Detail::Liveness> life;
};

}  // namespace Engine
