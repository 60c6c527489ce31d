// Descriptors of a type's constructors, fields, properties, methods and constants, each callable through Objects.
#pragma once

// One of the descriptor headers; whichever of them is included first brings in TypeOf.h at its end.
#ifndef BREWDOCK_TYPES_OUTER_PART
#define BREWDOCK_TYPES_OUTER_PART 2
#endif

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/types/Object.h"

namespace Core {

class Type;

// Which members a lookup sees; the design runtime's member-search flags, values exact.
enum class BindingFlags : std::uint32_t {
    Default = 0,
    IgnoreCase = 1,
    DeclaredOnly = 2,
    Instance = 4,
    Static = 8,
    Public = 16,
    NonPublic = 32,
    FlattenHierarchy = 64,
};
constexpr BindingFlags operator|(BindingFlags a, BindingFlags b) {
    return static_cast<BindingFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr BindingFlags operator&(BindingFlags a, BindingFlags b) {
    return static_cast<BindingFlags>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(BindingFlags flags, BindingFlags flag) { return (flags & flag) == flag; }

struct ParameterInfo {
    std::string name;  // empty when the registration gave none
    const Type* type = nullptr;
    int position = 0;
};

// What every member shares. Attributes are objects of their own registered types.
class MemberInfo {
public:
    const std::string& Name() const noexcept { return name; }
    const Type* DeclaringType() const noexcept { return declaringType; }
    bool IsStatic() const noexcept { return isStatic; }
    bool IsPublic() const noexcept { return isPublic; }
    const std::vector<Object>& GetCustomAttributes() const noexcept { return attributes; }
    // The first attribute whose type is attributeType or derives from it; absent when none.
    Object GetCustomAttribute(const Type* attributeType) const;

    // Registration-time edits (the type builder marks the member it has just added).
    void SetPublic(bool value) { isPublic = value; }
    void AddAttribute(Object attribute) { attributes.push_back(std::move(attribute)); }

protected:
    MemberInfo(std::string name, const Type* declaringType, bool isStatic)
        : name(std::move(name)), declaringType(declaringType), isStatic(isStatic) {}
    // Fails as the runtime does when an instance member is reached without a fitting target.
    void CheckTarget(const Object& target, const char* memberKind) const;

private:
    std::string name;
    const Type* declaringType;
    bool isStatic;
    bool isPublic = true;
    std::vector<Object> attributes;
};

// Raw accessors receive a target already checked against the declaring type (absent for static members) and a
// value already checked against the member's type; they convert between Object and the C++ member.
using GetterFunction = std::function<Object(const Object& target)>;
using SetterFunction = std::function<void(const Object& target, const Object& value)>;
using InvokeFunction = std::function<Object(const Object& target, std::span<const Object> arguments)>;
using ConstructFunction = std::function<Object(std::span<const Object> arguments)>;

class FieldInfo : public MemberInfo {
public:
    FieldInfo(std::string name, const Type* declaringType, const Type* fieldType, bool isStatic, GetterFunction getter,
              SetterFunction setter);
    const Type* FieldType() const noexcept { return fieldType; }
    // A copy for value types, the same instance for reference types. target is ignored for static fields.
    Object GetValue(const Object& target) const;
    // ArgumentException when value is not assignable to the field's type; absent stores the zero value / null.
    void SetValue(const Object& target, const Object& value) const;
    std::string ToString() const;  // "Int32 count"

private:
    const Type* fieldType;
    GetterFunction getter;
    SetterFunction setter;
};

class PropertyInfo : public MemberInfo {
public:
    PropertyInfo(std::string name, const Type* declaringType, const Type* propertyType, bool isStatic,
                 GetterFunction getter, SetterFunction setter);
    const Type* PropertyType() const noexcept { return propertyType; }
    bool CanRead() const noexcept { return static_cast<bool>(getter); }
    bool CanWrite() const noexcept { return static_cast<bool>(setter); }
    Object GetValue(const Object& target) const;                     // ArgumentException without a getter
    void SetValue(const Object& target, const Object& value) const;  // ArgumentException without a setter
    std::string ToString() const;                                    // "System.String Name"

private:
    const Type* propertyType;
    GetterFunction getter;
    SetterFunction setter;
};

class MethodInfo : public MemberInfo {
public:
    MethodInfo(std::string name, const Type* declaringType, const Type* returnType,
               std::vector<ParameterInfo> parameters, bool isStatic, InvokeFunction invoke);
    const Type* ReturnType() const noexcept { return returnType; }
    const std::vector<ParameterInfo>& GetParameters() const noexcept { return parameters; }
    // Arguments are checked for count and type (absent gives a value parameter its zero value); the result is
    // absent for void methods.
    Object Invoke(const Object& target, std::span<const Object> arguments) const;
    std::string ToString() const;  // "Int32 Add(Int32, Int32)"

private:
    const Type* returnType;
    std::vector<ParameterInfo> parameters;
    InvokeFunction invoke;
};

// A public constructor; Invoke returns the new instance with the declaring type as its runtime type.
class ConstructorInfo : public MemberInfo {
public:
    ConstructorInfo(const Type* declaringType, std::vector<ParameterInfo> parameters, ConstructFunction construct);
    const std::vector<ParameterInfo>& GetParameters() const noexcept { return parameters; }
    std::vector<const Type*> GetParameterTypes() const;
    // Arguments checked as for MethodInfo::Invoke; whatever the constructor itself throws reaches the caller.
    Object Invoke(std::span<const Object> arguments) const;
    std::string ToString() const;  // "Void .ctor(Lib.IClock, Int32)"

private:
    std::vector<ParameterInfo> parameters;
    ConstructFunction construct;
};

// A named constant (also the members of an enum), with its value boxed as its own type.
class ConstantInfo : public MemberInfo {
public:
    ConstantInfo(std::string name, const Type* declaringType, Object value);
    const Type* ConstantType() const noexcept { return value.GetType(); }
    const Object& Value() const noexcept { return value; }

private:
    Object value;
};

namespace detail {
// Shared by Invoke of methods and constructors: count, then each argument's type.
void CheckArguments(const std::vector<ParameterInfo>& parameters, std::span<const Object> arguments);
// "Object of type 'A' cannot be converted to type 'B'." unless value is absent or assignable.
void CheckAssignable(const Type* target, const Object& value);
// The runtime's short rendering inside member signatures: primitives, void and nested types by simple name.
std::string SignatureTypeName(const Type* type);
}  // namespace detail

}  // namespace Core

#if BREWDOCK_TYPES_OUTER_PART == 2
#undef BREWDOCK_TYPES_OUTER_PART
#include "core/types/TypeOf.h"
#endif
