// TypeOf<T>(): the descriptor of a C++ type, and the short registration that gives a class its descriptor.
//
// Registering a class (in the class's own namespace, after the class, usually in its header):
//
//     BREWDOCK_CLASS(Scheduler, "Modules.General", "Scheduler") {
//         type.Base<SchedulerBase>()
//             .Implements<IScheduler>()
//             .Constructor<std::shared_ptr<IClock>, std::shared_ptr<ILog>>()
//             .Field("interval", &Scheduler::interval);
//     }
//     BREWDOCK_INTERFACE(IScheduler, "Modules.General.Abstraction", "IScheduler") {}
//     BREWDOCK_CLASS(Outer::Inner, Core::NestedIn<Outer>(), "Inner") {}
//
// The macro defines two functions found by argument-dependent lookup. TypeOf<T>() creates the descriptor on
// first call (thread-safe), and runs the body, which names bases, interfaces, constructors and members, once,
// on first need. A body may name its own type (a field of type shared_ptr<Self>); such a recursive request gets
// the descriptor while its body is still running. Inside naming functions and Define callbacks use ShellOf<T>()
// / NestedIn / GenericInstance, which never run a body, so creating one descriptor never waits for another's.
//
// Like the design runtime's metadata, every registered type is known by its C++ class from the start of the
// process: each registration (and each type whose ShellOf<> the program names) adds its descriptor *maker* to an
// index before main, so Object::From of a base pointer, RuntimeTypeOf and FindType report an instance's own
// class even when nobody has asked for its descriptor yet. The index creates no descriptor and runs no body,
// and lookups never depend on what ran first. Register a class in the header that defines it, so that every
// file creating an instance also carries its registration.
//
// Class templates name a generic instance by hand, with the same two functions as templates:
//
//     template <class K, class V>
//     Core::TypeNaming BrewdockTypeNaming(Core::TypeTag<Map<K, V>>) {
//         return Core::GenericInstance<K, V>(MapDefinition());  // MapDefinition(): a Type::Define'd "Map`2"
//     }
//     template <class K, class V>
//     void BrewdockDescribeType(Core::TypeTag<Map<K, V>>, Core::TypeBuilder<Map<K, V>>& type) { type.Constructor<>(); }
//
// C++ spellings: std::shared_ptr<X> is a reference to X and has X's descriptor; const and references are
// ignored; std::string is System.String, std::int32_t System.Int32 (and so on for the fixed-size integers, bool,
// char16_t, float, double), std::vector<E> System.Collections.Generic.List<E>, Core::Object System.Object.
#pragma once

#ifndef BREWDOCK_TYPES_OUTER_PART
#define BREWDOCK_TYPES_OUTER_PART 0
#endif

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/errors/Exception.h"
#include "core/types/KnownTypes.h"
#include "core/types/Object.h"
#include "core/types/TypeDetails.h"

namespace Core {

template <class T>
struct TypeTag {
    using type = T;
};

template <class T>
struct TypeTraits;

namespace detail {
void AddToTypeIndex(const std::type_info& cppType, const Type* (*make)());

template <class T>
const Type* ShellMaker();

// Adds T's descriptor maker to the index of C++ types, once for the whole program.
template <class T>
bool IndexType() {
    static const bool indexed = (AddToTypeIndex(typeid(T), &ShellMaker<T>), true);
    return indexed;
}

// Named by ShellOf<T>, so every type the program names is indexed before main, registered or hand-written.
template <class T>
inline const bool typeIndexed = IndexType<T>();
}  // namespace detail

// The descriptor of T without running its registration body: for naming functions and definitions.
template <class T>
const Type* ShellOf() {
    using U = std::remove_cvref_t<T>;
    if constexpr (!std::is_same_v<T, U>) {
        return ShellOf<U>();
    } else {
        (void)detail::typeIndexed<U>;
        static const Type* const shell = TypeTraits<U>::CreateShell();
        return shell;
    }
}

template <class T>
const Type* detail::ShellMaker() {
    return ShellOf<T>();
}

// The descriptor of T, registered and described.
template <class T>
const Type* TypeOf() {
    const Type* type = ShellOf<T>();
    type->EnsureDescribed();
    return type;
}

// The runtime type of an object held by reference: its own class when that class is registered, else T.
template <class T>
const Type* RuntimeTypeOf(const T& object) {
    if constexpr (std::is_same_v<T, Object>) {
        return object.GetType();
    } else {
        if constexpr (std::is_polymorphic_v<T>) {
            const std::type_info& dynamicInfo = typeid(object);
            if (dynamicInfo != typeid(T)) {
                const Type* dynamicType = detail::FindBoundType(dynamicInfo);
                if (dynamicType && detail::HasUpcastPath(dynamicType, TypeOf<T>())) {
                    dynamicType->EnsureDescribed();
                    return dynamicType;
                }
            }
        }
        return TypeOf<T>();
    }
}

struct NestedScope {
    const Type* enclosing;
};

// What a registration says about its descriptor's identity.
class TypeNaming {
public:
    TypeNaming(TypeKind kind, std::string namespaceName, std::string name) {
        spec.kind = kind;
        spec.namespaceName = std::move(namespaceName);
        spec.name = std::move(name);
    }
    TypeNaming(TypeKind kind, NestedScope scope, std::string name) {
        spec.kind = kind;
        spec.declaringType = scope.enclosing;
        spec.name = std::move(name);
    }
    static TypeNaming GenericInstance(const Type* definition, std::vector<const Type*> arguments) {
        TypeNaming naming(TypeKind::Class, std::string(), std::string());
        naming.spec.genericDefinition = definition;
        naming.spec.genericArguments = std::move(arguments);
        return naming;
    }
    const detail::ShellSpec& Spec() const { return spec; }

private:
    detail::ShellSpec spec;
};

template <class Outer>
NestedScope NestedIn() {
    return NestedScope{ShellOf<Outer>()};
}

template <class... Arguments>
TypeNaming GenericInstance(const Type* definition) {
    return TypeNaming::GenericInstance(definition, {ShellOf<Arguments>()...});
}

// Conversion between Objects and C++ values, used by every invoker and accessor. Value types unbox exactly
// (absent gives T{}); std::shared_ptr<X> casts (absent gives null, another class InvalidCastException).
template <class T>
struct ObjectConverter {
    static T FromObject(const Object& value) {
        if (!value) {
            if constexpr (std::is_default_constructible_v<T>) {
                return T{};
            } else {
                throw NullReferenceException();
            }
        }
        return value.template Unbox<T>();
    }
    static Object ToObject(const T& value) { return Object::Box(value); }
};

template <class X>
struct ObjectConverter<std::shared_ptr<X>> {
    static std::shared_ptr<X> FromObject(const Object& value) { return value.template Cast<X>(); }
    static Object ToObject(const std::shared_ptr<X>& value) { return Object::From(value); }
};

template <>
struct ObjectConverter<Object> {
    static Object FromObject(const Object& value) { return value; }
    static Object ToObject(const Object& value) { return value; }
};

template <class T>
std::remove_cvref_t<T> FromObject(const Object& value) {
    return ObjectConverter<std::remove_cvref_t<T>>::FromObject(value);
}

template <class T>
Object ToObject(const T& value) {
    return ObjectConverter<std::remove_cvref_t<T>>::ToObject(value);
}

template <class T>
bool Object::Is() const {
    return type && TypeOf<std::remove_cv_t<T>>()->IsAssignableFrom(type);
}

}  // namespace Core

// Registration: TypeBuilder, the built-in C++ spellings and the BREWDOCK_* macros.
#include "core/types/TypeRegistration.h"

#if BREWDOCK_TYPES_OUTER_PART == 0
#undef BREWDOCK_TYPES_OUTER_PART
#endif
