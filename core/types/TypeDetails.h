// What a descriptor learns from its registration: bases with their casts, members and the C++ binding.
#pragma once

// One of the descriptor headers; whichever of them is included first brings in TypeOf.h at its end.
#ifndef BREWDOCK_TYPES_OUTER_PART
#define BREWDOCK_TYPES_OUTER_PART 4
#endif

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/types/Type.h"

namespace Core::detail {

// Converts a pointer to the instance of one bound class into a pointer to its base (a compiled static_cast).
using UpcastFunction = void* (*)(void*);

// A base class or interface; upcast is null when the link is known only by descriptor (no C++ class to cast to).
struct BaseLink {
    const Type* type = nullptr;
    UpcastFunction upcast = nullptr;
};

// Element access of list-like C++ classes (runtime arrays, std::vector), used by the collection views.
struct ListAccess {
    std::size_t (*count)(const void* list) = nullptr;
    Object (*get)(const void* list, std::size_t index) = nullptr;
    void (*set)(void* list, std::size_t index, const Object& value) = nullptr;
    void (*add)(void* list, const Object& value) = nullptr;  // null for fixed-size lists
};

// Key and value access of dictionary-like C++ classes (the runtime's Dictionary<K, V>). Keys and values reach
// these functions already checked against the dictionary's key and value types.
struct DictionaryAccess {
    std::size_t (*count)(const void* dictionary) = nullptr;
    std::vector<std::pair<Object, Object>> (*entries)(const void* dictionary) = nullptr;  // enumeration order
    bool (*tryGetValue)(const void* dictionary, const Object& key, Object& value) = nullptr;
    void (*set)(void* dictionary, const Object& key, const Object& value) = nullptr;  // adds or replaces
    bool (*remove)(void* dictionary, const Object& key) = nullptr;
    void (*clear)(void* dictionary) = nullptr;
};

struct TypeDetails {
    std::optional<BaseLink> baseType;
    std::vector<BaseLink> interfaces;  // direct ones, in registration order
    std::vector<ConstructorInfo> constructors;
    std::vector<FieldInfo> fields;
    std::vector<PropertyInfo> properties;
    std::vector<MethodInfo> methods;
    std::vector<ConstantInfo> constants;
    std::vector<Object> attributes;

    const std::type_info* cppType = nullptr;
    Object (*createDefault)() = nullptr;           // value types: the zero value
    Object (*copyValue)(const Object&) = nullptr;  // value types: a new box with the same value
    ListAccess list;
    DictionaryAccess dictionary;
    const Type* enumUnderlyingType = nullptr;
    Object (*enumFromInteger)(std::int64_t) = nullptr;
    std::int64_t (*enumToInteger)(const Object&) = nullptr;
};

// Fills details for a C++ class; runs once per binding, under the description lock.
using DescribeFunction = void (*)(const Type& type, TypeDetails& details);

// How a C++ class names its descriptor (see TypeNaming in TypeOf.h).
struct ShellSpec {
    TypeKind kind = TypeKind::Class;
    std::string namespaceName;
    std::string name;
    const Type* declaringType = nullptr;
    const Type* genericDefinition = nullptr;  // set: a generic instance of it
    std::vector<const Type*> genericArguments;
    bool isAbstract = false;
};

// Creation of descriptors; the only code that writes into a Type.
class TypeFactory {
public:
    // The descriptor of C++ class `cppType`: created from spec, or for a generic instance the interned one,
    // then bound to cppType. InvalidOperationException when the descriptor is already bound to another class.
    static const Type* CreateBound(const ShellSpec& spec, const std::type_info& cppType, DescribeFunction describe);
    // A non-generic descriptor whose details are complete at once (built-in and design-only types).
    static const Type* CreateComplete(const ShellSpec& spec, TypeDetails details,
                                      const std::type_info* cppType = nullptr, bool isPrimitive = false);
    // The details a generic instance, array or generic parameter has without any C++ class: the substituted
    // bases of its definition, or the runtime array's bases and element access.
    static void DescribeWithoutClass(const Type& type, TypeDetails& details);
    static void Describe(const Type& type);
    static const TypeDetails& DetailsOf(const Type& type);
    // System.Void, which may not be a generic argument or an array element.
    static void RememberVoid(const Type* type);
    static bool IsVoid(const Type* type);

private:
    friend class Core::Type;
    static Type* NewNamed(TypeKind kind, const std::string& namespaceName, const std::string& name,
                          const Type* declaringType, const std::vector<GenericParameter>& ownParameters,
                          bool isAbstract);
    static Type* NewGenericInstance(const Type* definition, const std::vector<const Type*>& arguments);
    static Type* NewArray(const Type* element, int rank);
    static void Publish(const Type& type, std::unique_ptr<TypeDetails> details, int generation);
    static void Own(Type* type);
};

// The runtime array's element access, for array descriptors.
ListAccess ArrayListAccess();

}  // namespace Core::detail

#if BREWDOCK_TYPES_OUTER_PART == 4
#undef BREWDOCK_TYPES_OUTER_PART
#include "core/types/TypeOf.h"
#endif
