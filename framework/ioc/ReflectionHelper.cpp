// Member lookup by name and the binding rules of run-time delegates.
#include "framework/ioc/ReflectionHelper.h"

namespace Modules::General::Reflection {

using Core::BindingFlags;
using Core::Object;
using Core::Type;

namespace detail {

namespace {

// Looks up members by name and decides whether a method can stand behind a delegate. Every field
// or property access first goes through GetFieldInfo or GetPropertyInfo, which take their flags
// from SearchFlags, so the presence of an object decides which members are visible. The predicates
// in detail only answer yes or no; the delegate templates in the header call them before building
// a function and choose between throwing and returning an empty one. No state changes here beyond
// the members being set.
bool IsReferenceType(const Type* type) { return !type->IsValueType() && !type->IsGenericParameter(); }

}  // namespace

// Arguments travel from delegate to method, so the method may ask for something wider: a delegate
// passing a derived class fits a method taking its base, not the reverse. Value types and generic
// parameters pass only by identity.
bool ParameterFits(const Type* delegateParameter, const Type* methodParameter) {
    if (delegateParameter == methodParameter) return true;
    return IsReferenceType(delegateParameter) && methodParameter->IsAssignableFrom(delegateParameter);
}

// The result travels back to the caller, so the direction flips: a method returning a derived
// class fits a delegate returning its base.
bool ReturnFits(const Type* delegateReturn, const Type* methodReturn) {
    if (delegateReturn == methodReturn) return true;
    return IsReferenceType(methodReturn) && delegateReturn->IsAssignableFrom(methodReturn);
}

bool SignatureFits(const std::vector<const Type*>& delegateParameters, const Type* delegateReturn,
                   const std::vector<Core::ParameterInfo>& methodParameters, const Type* methodReturn) {
    // Equal counts keep methodParameters[i] in range below; a property getter is checked with an
    // empty list, so only a function without parameters fits it.
    if (delegateParameters.size() != methodParameters.size()) return false;
    for (std::size_t i = 0; i < delegateParameters.size(); ++i) {
        if (!ParameterFits(delegateParameters[i], methodParameters[i].type)) return false;
    }
    return ReturnFits(delegateReturn, methodReturn);
}

// A static member with a target is refused just as an instance member without one; an instance of
// a class derived from the declaring type is accepted.
bool TargetFits(const Core::MemberInfo& member, const Object& target) {
    if (member.IsStatic()) return !target;
    return target && member.DeclaringType()->IsInstanceOfType(target);
}

void ThrowBindFailure() {
    throw Core::ArgumentException(
        "Cannot bind to the target method because its signature is not compatible with that of the delegate type.");
}

void ThrowNoMethod() { throw Core::ArgumentNullException("method"); }

}  // namespace detail

Object MethodDelegate::Invoke(std::span<const Object> arguments) const {
    if (!method) throw Core::NullReferenceException();
    // The absent target is right because CreateDelegateToMethod lets only static methods into a
    // MethodDelegate.
    return method->Invoke(Object(), arguments);
}

BindingFlags ReflectionHelper::SearchFlags(const Object& obj) {
    return BindingFlags::Public | BindingFlags::NonPublic | (obj ? BindingFlags::Instance : BindingFlags::Static);
}

const Core::FieldInfo* ReflectionHelper::GetFieldInfo(const Type* type, const Object& obj, std::string_view fieldName) {
    if (!type) return nullptr;
    return type->GetField(fieldName, SearchFlags(obj));
}

const Core::PropertyInfo* ReflectionHelper::GetPropertyInfo(const Type* type, const Object& obj,
                                                            std::string_view propertyName) {
    if (!type) return nullptr;
    return type->GetProperty(propertyName, SearchFlags(obj));
}

void ReflectionHelper::SetFieldValue(const Type* type, const Object& obj, std::string_view fieldName,
                                     const Object& fieldValue) {
    // The same obj picks the search flags and receives the value, so a static field is assigned
    // with an absent target.
    if (const Core::FieldInfo* field = GetFieldInfo(type, obj, fieldName)) field->SetValue(obj, fieldValue);
}

void ReflectionHelper::SetPropertyValue(const Type* type, const Object& obj, std::string_view propertyName,
                                        const Object& propertyValue) {
    if (const Core::PropertyInfo* property = GetPropertyInfo(type, obj, propertyName)) {
        property->SetValue(obj, propertyValue);
    }
}

MethodDelegate ReflectionHelper::CreateDelegateToMethod(const Type* objectType, std::string_view methodName,
                                                        BindingFlags bindingFlags) {
    // Turns a parameter descriptor into a parameter of the built function; made once for the process.
    static const std::function<Core::ParameterInfo(const Core::ParameterInfo&)> toParameter =
        [](const Core::ParameterInfo& parameter) {
            return Core::ParameterInfo{parameter.name, parameter.type, parameter.position};
        };
    if (!objectType) throw Core::ArgumentNullException("objectType");
    const Core::MethodInfo* method = objectType->GetMethod(methodName, bindingFlags);
    if (!method) detail::ThrowNoMethod();
    if (!method->IsStatic()) {
        throw Core::ArgumentException(
            "Static method requires null instance, non-static method requires non-null instance.", "method");
    }
    // The delegate owns this list, so Parameters() can hand out a reference to it.
    std::vector<Core::ParameterInfo> parameters;
    for (const Core::ParameterInfo& parameter : method->GetParameters()) parameters.push_back(toParameter(parameter));
    return MethodDelegate(method, std::move(parameters));
}

}  // namespace Modules::General::Reflection
