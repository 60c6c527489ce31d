// Checks shared by every member call, with the design runtime's failure texts.
#include "core/types/MemberInfo.h"

#include "core/errors/Exception.h"
#include "core/types/Type.h"

namespace Core {

namespace detail {

// Guards reflective member calls, then hands them to the std::function stored at construction.
// Field, property and method calls run CheckTarget, constructors skip it, and values or argument
// lists go through CheckAssignable or CheckArguments before the stored function runs, so that
// function can convert its Objects without repeating the checks. An absent value passes the type
// check because it has no type to compare. The ToString methods share SignatureTypeName, so a type
// is rendered the same way in each signature.
void CheckAssignable(const Type* target, const Object& value) {
    if (!value || target->IsAssignableFrom(value.GetType())) return;
    throw ArgumentException("Object of type '" + value.GetType()->ToString() + "' cannot be converted to type '" +
                            target->ToString() + "'.");
}

// The count is compared first so that the loop can index both sequences with the same i. Two
// parameters and one argument fail here before any type is looked at.
void CheckArguments(const std::vector<ParameterInfo>& parameters, std::span<const Object> arguments) {
    if (parameters.size() != arguments.size()) throw ArgumentException("Parameter count mismatch.", "parameters");
    for (std::size_t i = 0; i < parameters.size(); ++i) CheckAssignable(parameters[i].type, arguments[i]);
}

std::string SignatureTypeName(const Type* type) {
    // Array layers are peeled off only to decide which form of name to use. The name returned is
    // that of the type passed in, so an array of a primitive keeps its array form.
    const Type* root = type;
    while (root->IsArray()) root = root->GetElementType();
    if (root->IsPrimitive() || root->IsNested() || root == KnownTypes::Void()) return type->Name();
    return type->ToString();
}

}  // namespace detail

namespace {

std::string ParameterList(const std::vector<ParameterInfo>& parameters) {
    std::string text;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0) text += ", ";
        text += detail::SignatureTypeName(parameters[i].type);
    }
    return text;
}

}  // namespace

Object MemberInfo::GetCustomAttribute(const Type* attributeType) const {
    for (const Object& attribute : attributes) {
        // A null attributeType matches anything, so the attribute added first is returned.
        if (!attributeType || attributeType->IsAssignableFrom(attribute.GetType())) return attribute;
    }
    return Object();
}

void MemberInfo::CheckTarget(const Object& target, const char* memberKind) const {
    // A static member accepts any target, even an absent one, so its accessor must not rely on it.
    if (isStatic) return;
    // This has to come before the type tests, because the message below dereferences
    // target.GetType(), which is null for an absent target.
    if (!target) throw ArgumentNullException("obj", std::string("Non-static ") + memberKind + " requires a target.");
    if (declaringType->IsInstanceOfType(target)) return;
    // memberKind also selects the message: "field" names the field and both types, other kinds get
    // the general text. It is wrapped in std::string because == on two char pointers would compare
    // addresses.
    if (std::string(memberKind) == "field") {
        throw ArgumentException("Field '" + name + "' defined on type '" + declaringType->ToString() +
                                    "' is not a field on the target object which is of type '" +
                                    target.GetType()->ToString() + "'.",
                                "obj");
    }
    throw ArgumentException("Object does not match target type.", "obj");
}

FieldInfo::FieldInfo(std::string name, const Type* declaringType, const Type* fieldType, bool isStatic,
                     GetterFunction getter, SetterFunction setter)
    : MemberInfo(std::move(name), declaringType, isStatic),
      fieldType(fieldType),
      getter(std::move(getter)),
      setter(std::move(setter)) {}

Object FieldInfo::GetValue(const Object& target) const {
    CheckTarget(target, "field");
    return getter(target);
}

void FieldInfo::SetValue(const Object& target, const Object& value) const {
    CheckTarget(target, "field");
    // An empty setter marks a read-only field; calling it would throw std::bad_function_call
    // instead. A wrong target is reported before this.
    if (!setter) throw InvalidOperationException("The field '" + Name() + "' is read-only.");
    detail::CheckAssignable(fieldType, value);
    setter(target, value);
}

std::string FieldInfo::ToString() const { return detail::SignatureTypeName(fieldType) + " " + Name(); }

PropertyInfo::PropertyInfo(std::string name, const Type* declaringType, const Type* propertyType, bool isStatic,
                           GetterFunction getter, SetterFunction setter)
    : MemberInfo(std::move(name), declaringType, isStatic),
      propertyType(propertyType),
      getter(std::move(getter)),
      setter(std::move(setter)) {}

Object PropertyInfo::GetValue(const Object& target) const {
    // Here the missing accessor is reported before a wrong target, the reverse of the order in
    // FieldInfo::SetValue.
    if (!getter) throw ArgumentException("Property get method not found.");
    CheckTarget(target, "method");
    return getter(target);
}

void PropertyInfo::SetValue(const Object& target, const Object& value) const {
    if (!setter) throw ArgumentException("Property set method not found.");
    CheckTarget(target, "method");
    detail::CheckAssignable(propertyType, value);
    setter(target, value);
}

std::string PropertyInfo::ToString() const { return detail::SignatureTypeName(propertyType) + " " + Name(); }

MethodInfo::MethodInfo(std::string name, const Type* declaringType, const Type* returnType,
                       std::vector<ParameterInfo> parameters, bool isStatic, InvokeFunction invoke)
    : MemberInfo(std::move(name), declaringType, isStatic),
      returnType(returnType),
      parameters(std::move(parameters)),
      invoke(std::move(invoke)) {}

Object MethodInfo::Invoke(const Object& target, std::span<const Object> arguments) const {
    CheckTarget(target, "method");
    detail::CheckArguments(parameters, arguments);
    return invoke(target, arguments);
}

std::string MethodInfo::ToString() const {
    return detail::SignatureTypeName(returnType) + " " + Name() + "(" + ParameterList(parameters) + ")";
}

// Constructors share the fixed name ".ctor" and are recorded as non-static, although Invoke takes
// no target.
ConstructorInfo::ConstructorInfo(const Type* declaringType, std::vector<ParameterInfo> parameters,
                                 ConstructFunction construct)
    : MemberInfo(".ctor", declaringType, false), parameters(std::move(parameters)), construct(std::move(construct)) {}

// Types keep the declared parameter order, which matters because Type::GetConstructor compares
// them position by position.
std::vector<const Type*> ConstructorInfo::GetParameterTypes() const {
    std::vector<const Type*> types;
    for (const ParameterInfo& parameter : parameters) types.push_back(parameter.type);
    return types;
}

Object ConstructorInfo::Invoke(std::span<const Object> arguments) const {
    detail::CheckArguments(parameters, arguments);
    return construct(arguments);
}

std::string ConstructorInfo::ToString() const { return "Void .ctor(" + ParameterList(parameters) + ")"; }

// Constants count as static. No separate type is stored, since ConstantType reads it from the
// boxed value.
ConstantInfo::ConstantInfo(std::string name, const Type* declaringType, Object value)
    : MemberInfo(std::move(name), declaringType, true), value(std::move(value)) {}

}  // namespace Core
