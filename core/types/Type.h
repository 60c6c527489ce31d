// The runtime type descriptor: one object per type, compared by identity, with names, shape and members.
#pragma once

// One of the descriptor headers; whichever of them is included first brings in TypeOf.h at its end.
#ifndef BREWDOCK_TYPES_OUTER_PART
#define BREWDOCK_TYPES_OUTER_PART 3
#endif

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/types/MemberInfo.h"

namespace Core {

// Struct and Enum are value types; arrays, strings and object are classes.
enum class TypeKind : std::uint8_t { Class, Struct, Interface, Enum };

enum class GenericParameterVariance : std::uint8_t { None, Covariant, Contravariant };

struct GenericParameter {
    std::string name{};
    GenericParameterVariance variance = GenericParameterVariance::None;
};

// A descriptor without a C++ class of its own: generic definitions and types the design names but C++ does not
// hold (decimal, the standard collection interfaces). Both functions receive every generic parameter (the
// enclosing types' first), so bases may be open constructed types such as IEnumerable<T>.
struct TypeDefinition {
    TypeKind kind = TypeKind::Class;
    std::string namespaceName{};          // ignored for a nested type, which takes its enclosing type's namespace
    std::string name{};                   // without the arity suffix: "List", not "List`1"
    const Type* declaringType = nullptr;  // the enclosing type (a definition, not constructed)
    std::vector<GenericParameter> genericParameters{};  // this type's own, after those of its enclosing types
    bool isAbstract = false;                            // interfaces are abstract anyway
    std::function<const Type*(std::span<const Type* const> parameters)> baseType{};  // empty: object / ValueType
    std::function<std::vector<const Type*>(std::span<const Type* const> parameters)> interfaces{};
};

namespace detail {
struct TypeDetails;
class TypeFactory;
}  // namespace detail

// Descriptors are made once and live for the whole process; hand them out as `const Type*`.
//
// Creation: C++ classes through TypeOf<T>() (see TypeOf.h); design-only types through Define; generic
// instantiations and arrays at run time through MakeGenericType and MakeArrayType, interned so that the same
// definition and arguments (or element type and rank) always give the same pointer, from any thread.
//
// Names follow the design's runtime: Name "List`1" / "Int32[]", FullName "Lib.Outer`1+Inner" or for a
// constructed type "Lib.Map`2[System.Int32,System.String]", ToString() "Lib.Map`2[TKey,TValue]" for a definition.
// Readable names come from Modules::General::TypeNameHelper (messages) and Core::ClassName (the name of a C++
// class, ClassName.h), never from typeid().name().
class Type {
public:
    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;

    static const Type* Define(const TypeDefinition& definition);
    // ArgumentNullException / ArgumentException for a missing argument, a wrong count or void as an argument;
    // InvalidOperationException when definition is not a generic type definition. Giving a definition its own
    // parameters returns the definition.
    static const Type* MakeGenericType(const Type* definition, std::span<const Type* const> arguments);
    const Type* MakeGenericType(std::initializer_list<const Type*> arguments) const;
    // rank 1 is the ordinary vector "T[]"; ranks 1..32. NotSupportedException for void and for open types.
    const Type* MakeArrayType(int rank = 1) const;

    const std::string& Name() const noexcept { return name; }
    const std::string& Namespace() const noexcept { return namespaceName; }
    const std::string& FullName() const noexcept { return fullName; }
    const std::string& ToString() const noexcept { return runtimeName; }

    TypeKind Kind() const noexcept { return kind; }
    bool IsClass() const noexcept { return kind == TypeKind::Class && !isGenericParameter; }
    bool IsInterface() const noexcept { return kind == TypeKind::Interface && !isGenericParameter; }
    bool IsValueType() const noexcept {
        return (kind == TypeKind::Struct || kind == TypeKind::Enum) && !isGenericParameter;
    }
    bool IsEnum() const noexcept { return kind == TypeKind::Enum && !isGenericParameter; }
    bool IsAbstract() const noexcept { return isAbstract; }
    // bool, char, the integer types, float and double.
    bool IsPrimitive() const noexcept { return isPrimitive; }

    bool IsNested() const noexcept { return declaringType != nullptr; }
    const Type* DeclaringType() const noexcept { return declaringType; }

    bool IsArray() const noexcept { return elementType != nullptr; }
    const Type* GetElementType() const noexcept { return elementType; }
    int GetArrayRank() const noexcept { return rank; }

    // A generic definition or a constructed type; a type nested in a generic type is generic too.
    bool IsGenericType() const noexcept { return !genericArguments.empty(); }
    bool IsGenericTypeDefinition() const noexcept { return IsGenericType() && definition == this; }
    bool IsConstructedGenericType() const noexcept { return IsGenericType() && definition != this; }
    bool ContainsGenericParameters() const noexcept { return containsGenericParameters; }
    // The definition of a generic type (itself for a definition); null for a non-generic type.
    const Type* GetGenericTypeDefinition() const noexcept { return IsGenericType() ? definition : nullptr; }
    // Arguments of a constructed type, parameters of a definition; the enclosing types' come first.
    const std::vector<const Type*>& GetGenericArguments() const noexcept { return genericArguments; }

    bool IsGenericParameter() const noexcept { return isGenericParameter; }
    int GenericParameterPosition() const noexcept { return genericParameterPosition; }
    GenericParameterVariance Variance() const noexcept { return variance; }

    // The base class: object for classes without another, ValueType for structs, Enum for enums, Array for
    // arrays; null for object itself, interfaces and generic parameters.
    const Type* BaseType() const;
    // Every interface this type implements or extends, directly or through its bases, each once.
    std::vector<const Type*> GetInterfaces() const;
    // The design runtime's rule: identity, base classes, implemented interfaces (with the declared variance of
    // generic interfaces for reference-type arguments), array covariance for reference elements, and object.
    bool IsAssignableFrom(const Type* other) const;
    bool IsAssignableTo(const Type* other) const { return other && other->IsAssignableFrom(this); }
    bool IsSubclassOf(const Type* other) const;  // a strict base class; interfaces do not count
    bool IsInstanceOfType(const Object& object) const { return object && IsAssignableFrom(object.GetType()); }

    // Public constructors registered for the type, in registration order.
    const std::vector<ConstructorInfo>& GetConstructors() const;
    const ConstructorInfo* GetConstructor(std::span<const Type* const> parameterTypes) const;
    // A new instance through the parameterless constructor, or a value type's zero value. InvalidOperationException
    // for interfaces, abstract classes and types without either.
    Object CreateInstance() const;

    // Lookups follow the member-search flags: Instance and/or Static, Public and/or NonPublic must be given.
    // Inherited instance members are found unless DeclaredOnly; inherited statics only with FlattenHierarchy;
    // a non-public member is private to its declaring type and never inherited.
    static constexpr BindingFlags DefaultLookup = BindingFlags::Public | BindingFlags::Instance | BindingFlags::Static;
    std::vector<const FieldInfo*> GetFields(BindingFlags flags = DefaultLookup) const;
    const FieldInfo* GetField(std::string_view name, BindingFlags flags = DefaultLookup) const;
    std::vector<const PropertyInfo*> GetProperties(BindingFlags flags = DefaultLookup) const;
    const PropertyInfo* GetProperty(std::string_view name, BindingFlags flags = DefaultLookup) const;
    std::vector<const MethodInfo*> GetMethods(BindingFlags flags = DefaultLookup) const;
    // InvalidOperationException "Ambiguous match found." when several overloads carry the name.
    const MethodInfo* GetMethod(std::string_view name, BindingFlags flags = DefaultLookup) const;
    const std::vector<ConstantInfo>& GetConstants() const;
    const ConstantInfo* GetConstant(std::string_view name) const;

    // Attributes on the type; with inherit, those of its base classes follow. attributeType filters by
    // assignability (null: all).
    std::vector<Object> GetCustomAttributes(const Type* attributeType = nullptr, bool inherit = true) const;
    Object GetCustomAttribute(const Type* attributeType, bool inherit = true) const;

    // Enums: the underlying integer type, and conversion of Objects to and from integers.
    const Type* GetEnumUnderlyingType() const;
    Object EnumFromInteger(std::int64_t value) const;  // InvalidOperationException when not an enum with a C++ type
    std::int64_t EnumToInteger(const Object& value) const;

    // The C++ class whose instances Objects of this type hold; null for descriptor-only types.
    const std::type_info* CppType() const noexcept { return cppType.load(std::memory_order_acquire); }

    // Runs the registration of a C++ type if it has not run yet; every accessor above calls it.
    void EnsureDescribed() const;

private:
    friend class detail::TypeFactory;
    Type() = default;
    const detail::TypeDetails& Details() const;

    TypeKind kind = TypeKind::Class;
    std::string name;
    std::string namespaceName;
    std::string fullName;
    std::string runtimeName;
    const Type* declaringType = nullptr;
    const Type* definition = nullptr;
    std::vector<const Type*> genericArguments;
    const Type* elementType = nullptr;
    int rank = 0;
    bool isAbstract = false;
    bool isPrimitive = false;
    bool isGenericParameter = false;
    bool containsGenericParameters = false;
    int genericParameterPosition = -1;
    GenericParameterVariance variance = GenericParameterVariance::None;

    // The bound C++ class and its registration; a generic instance made at run time may be bound later.
    std::atomic<const std::type_info*> cppType{nullptr};
    void (*describeFunction)(const Type&, detail::TypeDetails&) = nullptr;  // guarded by the registry lock
    // Published once per generation: a C++ binding that arrives after a run-time description asks again.
    mutable std::atomic<const detail::TypeDetails*> details{nullptr};
    mutable std::atomic<int> describedGeneration{-1};
    std::atomic<int> wantedGeneration{0};
    mutable bool describing = false;  // guarded by the description lock
};

}  // namespace Core

#if BREWDOCK_TYPES_OUTER_PART == 3
#undef BREWDOCK_TYPES_OUTER_PART
#include "core/types/TypeOf.h"
#endif
