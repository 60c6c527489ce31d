// A reference to any object together with its runtime type: the design's "object", as C++ can hold it.
#pragma once

// One of the descriptor headers; whichever of them is included first brings in TypeOf.h at its end.
#ifndef BREWDOCK_TYPES_OUTER_PART
#define BREWDOCK_TYPES_OUTER_PART 1
#endif

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace Core {

class Type;
class Array;
template <class T>
const Type* TypeOf();

namespace detail {
// Non-template halves of Object's templates, so this header needs Type only as a name.
const Type* FindBoundType(const std::type_info& cppType);
bool HasUpcastPath(const Type* from, const Type* to);
void* Upcast(const Type* from, void* pointer, const Type* to);
bool IsBoundTo(const Type* type, const std::type_info& cppType);
const Type* ArrayTypeOf(const Array& array);
// InvalidCastException from -> to, or NullReferenceException when from is absent.
[[noreturn]] void ThrowInvalidCast(const Type* from, const Type* to);
// InvalidOperationException: the descriptor has no C++ class whose instances an Object could hold.
[[noreturn]] void ThrowNotBound(const Type* type);
}  // namespace detail

// How instances travel through the container, reflection and the event bus.
//
// An Object is a shared pointer to an instance plus the descriptor of that instance's C++ class, so it can be
// handed around without knowing the class and cast back safely:
// - `ptr` always points at an instance of the C++ class bound to `type` (never at some other subobject), so a
//   cast walks the descriptor's registered base and interface links, each a compiled static_cast, and never
//   reinterprets memory. As<T>() gives null, never a wrong pointer, when no such path exists.
// - From(shared_ptr<T>) records the object's own class when T is polymorphic (typeid of the object, looked up
//   in the index of registered types, see TypeOf.h), so an Impl handed over as shared_ptr<IService> reports Impl
//   as its runtime type even when nothing asked for Impl's descriptor before. A class without a registration
//   falls back to T itself, which stays correct, only less specific.
// - Box(value) copies a value (int, string, struct) into a new shared instance: the design's boxing.
// - Equality is identity (the same instance), as for the design's objects; two boxes of 5 are different objects.
// An empty Object is the design's "absent" (null).
//
// Dependency injection rests on this: a registered constructor takes its resolved dependencies as Objects,
// converts each to its C++ parameter (ObjectConverter: shared_ptr<I> by cast, values by exact unboxing, absent
// as null or the zero value) and returns the new instance as an Object whose runtime type is the class itself;
// the container stores that Object and hands it to each requester with As<IRequested>().
class Object {
public:
    Object() = default;

    // A reference to an existing instance; an empty pointer gives an absent Object.
    template <class T>
    static Object From(std::shared_ptr<T> instance);
    // A new instance holding a copy of value. Use From for instances that already live in a shared_ptr.
    template <class T>
    static Object Box(T value);
    static Object Box(const char* text);  // a System.String; null gives absent

    bool HasValue() const noexcept { return type != nullptr; }
    explicit operator bool() const noexcept { return HasValue(); }
    // The instance's runtime type; null when absent.
    const Type* GetType() const noexcept { return type; }

    // The instance seen as a T, or null when it is absent or its class has no registered path to T.
    template <class T>
    std::shared_ptr<T> As() const;
    // As<T>, but a present instance that is not a T fails with InvalidCastException; absent stays null.
    template <class T>
    std::shared_ptr<T> Cast() const;
    // A copy of the boxed value; the runtime type must be exactly T (as unboxing requires).
    template <class T>
    T Unbox() const;
    // The design's `is`: the runtime type is assignable to T (by descriptor, variance included).
    template <class T>
    bool Is() const;

    // The address of the whole instance: equal for every Object referring to the same instance.
    const void* Identity() const noexcept { return identity; }
    friend bool operator==(const Object& a, const Object& b) noexcept { return a.identity == b.identity; }

    // The instance of the bound class, for descriptor code that works through the type's own accessors.
    void* RawPointer() const noexcept { return pointer.get(); }

private:
    Object(std::shared_ptr<void> pointer, const Type* type, const void* identity)
        : pointer(std::move(pointer)), type(type), identity(identity) {}

    std::shared_ptr<void> pointer;
    const Type* type = nullptr;
    const void* identity = nullptr;
};

template <class T>
Object Object::From(std::shared_ptr<T> instance) {
    using U = std::remove_cv_t<T>;
    static_assert(!std::is_same_v<U, Object>, "An Object is already an object reference.");
    if (!instance) return {};
    U* raw = const_cast<U*>(instance.get());
    if constexpr (std::is_same_v<U, Array>) {
        return Object(std::shared_ptr<void>(instance, raw), detail::ArrayTypeOf(*raw), raw);
    } else {
        const Type* staticType = TypeOf<U>();
        if (!detail::IsBoundTo(staticType, typeid(U))) detail::ThrowNotBound(staticType);
        const void* identity = raw;
        if constexpr (std::is_polymorphic_v<U>) {
            identity = dynamic_cast<const void*>(raw);
            const std::type_info& dynamicInfo = typeid(*raw);
            if (dynamicInfo != typeid(U)) {
                const Type* dynamicType = detail::FindBoundType(dynamicInfo);
                if (dynamicType && detail::HasUpcastPath(dynamicType, staticType)) {
                    void* whole = const_cast<void*>(identity);
                    return Object(std::shared_ptr<void>(instance, whole), dynamicType, identity);
                }
            }
        }
        return Object(std::shared_ptr<void>(instance, raw), staticType, identity);
    }
}

template <class T>
Object Object::Box(T value) {
    using U = std::decay_t<T>;
    static_assert(!std::is_same_v<U, Object>, "An Object is already an object reference.");
    static_assert(!std::is_pointer_v<U>, "Box a value, not a pointer; use From for shared instances.");
    const Type* type = TypeOf<U>();
    if (!detail::IsBoundTo(type, typeid(U))) detail::ThrowNotBound(type);
    auto instance = std::make_shared<U>(std::move(value));
    U* raw = instance.get();
    return Object(std::shared_ptr<void>(std::move(instance), raw), type, raw);
}

template <class T>
std::shared_ptr<T> Object::As() const {
    using U = std::remove_cv_t<T>;
    if (!type) return nullptr;
    const Type* target = TypeOf<U>();
    if (!detail::IsBoundTo(target, typeid(U))) return nullptr;
    void* cast = detail::Upcast(type, pointer.get(), target);
    if (!cast) return nullptr;
    return std::shared_ptr<T>(pointer, static_cast<U*>(cast));
}

template <class T>
std::shared_ptr<T> Object::Cast() const {
    if (!type) return nullptr;
    auto cast = As<T>();
    if (!cast) detail::ThrowInvalidCast(type, TypeOf<std::remove_cv_t<T>>());
    return cast;
}

template <class T>
T Object::Unbox() const {
    using U = std::remove_cv_t<T>;
    const Type* target = TypeOf<U>();
    if (type != target || !detail::IsBoundTo(type, typeid(U))) detail::ThrowInvalidCast(type, target);
    return *static_cast<const U*>(pointer.get());
}

}  // namespace Core

template <>
struct std::hash<Core::Object> {
    std::size_t operator()(const Core::Object& object) const noexcept {
        return std::hash<const void*>()(object.Identity());
    }
};

#if BREWDOCK_TYPES_OUTER_PART == 1
#undef BREWDOCK_TYPES_OUTER_PART
#include "core/types/TypeOf.h"
#endif
