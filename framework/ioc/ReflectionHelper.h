// Reaches a type's fields, properties and methods by name at run time, through the descriptor's member table.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/errors/Exception.h"
#include "core/types/Type.h"

namespace Modules::General::Reflection {

// A callable made at run time from a static method: takes the method's own parameters, returns its result.
class MethodDelegate {
public:
    MethodDelegate() = default;
    MethodDelegate(const Core::MethodInfo* method, std::vector<Core::ParameterInfo> parameters)
        : method(method), parameters(std::move(parameters)) {}

    explicit operator bool() const noexcept { return method != nullptr; }
    const std::vector<Core::ParameterInfo>& Parameters() const noexcept { return parameters; }
    const Core::Type* ReturnType() const { return method ? method->ReturnType() : nullptr; }
    // Arguments are checked as MethodInfo::Invoke checks them; the result is absent for void methods.
    Core::Object Invoke(std::span<const Core::Object> arguments) const;
    template <class... A>
    Core::Object operator()(const A&... arguments) const {
        std::array<Core::Object, sizeof...(A)> boxed{Core::ToObject(arguments)...};
        return Invoke(boxed);
    }

private:
    const Core::MethodInfo* method = nullptr;
    std::vector<Core::ParameterInfo> parameters;
};

namespace detail {

template <class F>
struct DelegateSignature {
    static constexpr bool isFunction = false;
};
template <class R, class... A>
struct DelegateSignature<std::function<R(A...)>> {
    static constexpr bool isFunction = true;
    using Return = R;
    static std::vector<const Core::Type*> ParameterTypes() { return {Core::TypeOf<A>()...}; }
    template <class Call>
    static std::function<R(A...)> Make(Call call) {
        static_assert(!std::is_reference_v<R>, "A delegate returns its result by value.");
        return [call](A... arguments) -> R {
            std::array<Core::Object, sizeof...(A)> boxed{Core::ToObject(arguments)...};
            Core::Object result = call(std::span<const Core::Object>(boxed));
            if constexpr (!std::is_void_v<R>) return Core::FromObject<R>(result);
        };
    }
};

// A delegate parameter fits a method parameter when they are the same type, or when the delegate's is a
// reference type the method's accepts; a method result fits the delegate's result the other way round.
bool ParameterFits(const Core::Type* delegateParameter, const Core::Type* methodParameter);
bool ReturnFits(const Core::Type* delegateReturn, const Core::Type* methodReturn);
bool SignatureFits(const std::vector<const Core::Type*>& delegateParameters, const Core::Type* delegateReturn,
                   const std::vector<Core::ParameterInfo>& methodParameters, const Core::Type* methodReturn);
bool TargetFits(const Core::MemberInfo& member, const Core::Object& target);
// ArgumentException "Cannot bind to the target method because its signature is not compatible with that of the
// delegate type."
[[noreturn]] void ThrowBindFailure();
// The failure of a delegate with nothing to bind to: ArgumentNullException naming "method".
[[noreturn]] void ThrowNoMethod();

}  // namespace detail

// Static helpers: member lookup searches public and non-public members, instance members when an object is
// given and static members when it is absent.
class ReflectionHelper {
public:
    ReflectionHelper() = delete;

    // Absent type gives null; so does a name that is not found.
    static const Core::FieldInfo* GetFieldInfo(const Core::Type* type, const Core::Object& obj,
                                               std::string_view fieldName);
    static const Core::PropertyInfo* GetPropertyInfo(const Core::Type* type, const Core::Object& obj,
                                                     std::string_view propertyName);

    // The value as a T; absent (T{}, null) when the field is not found or holds absent; InvalidCastException
    // when the value is not a T.
    template <class T>
    static T GetFieldValue(const Core::Type* type, const Core::Object& obj, std::string_view fieldName) {
        const Core::FieldInfo* field = GetFieldInfo(type, obj, fieldName);
        return Core::FromObject<T>(field ? field->GetValue(obj) : Core::Object());
    }
    template <class T>
    static T GetPropertyValue(const Core::Type* type, const Core::Object& obj, std::string_view propertyName) {
        const Core::PropertyInfo* property = GetPropertyInfo(type, obj, propertyName);
        return Core::FromObject<T>(property ? property->GetValue(obj) : Core::Object());
    }

    // Assign when the member is found; do nothing when it is not.
    static void SetFieldValue(const Core::Type* type, const Core::Object& obj, std::string_view fieldName,
                              const Core::Object& fieldValue);
    static void SetPropertyValue(const Core::Type* type, const Core::Object& obj, std::string_view propertyName,
                                 const Core::Object& propertyValue);

    // T is a std::function type. The method is found with the caller's flags and bound to objectInstance
    // (absent: the method must be static). A method that is not found fails (ArgumentNullException "method");
    // a signature or target that does not fit fails when throwOnBindFailure, else gives an empty function.
    template <class T>
    static T CreateDelegateToMethod(const Core::Type* objectType, std::string_view methodName,
                                    Core::BindingFlags bindingFlags, bool throwOnBindFailure,
                                    const Core::Object& objectInstance) {
        using Signature = detail::DelegateSignature<T>;
        static_assert(Signature::isFunction, "T must be a std::function type.");
        if (!objectType) throw Core::ArgumentNullException("objectType");
        const Core::MethodInfo* method = objectType->GetMethod(methodName, bindingFlags);
        if (!method) detail::ThrowNoMethod();
        if (!detail::TargetFits(*method, objectInstance) ||
            !detail::SignatureFits(Signature::ParameterTypes(), Core::TypeOf<typename Signature::Return>(),
                                   method->GetParameters(), method->ReturnType())) {
            if (throwOnBindFailure) detail::ThrowBindFailure();
            return T();
        }
        return Signature::Make([method, objectInstance](std::span<const Core::Object> arguments) {
            return method->Invoke(objectInstance, arguments);
        });
    }

    // A function of the method's own parameters that calls it as a static method; ArgumentException when the
    // method is an instance method.
    static MethodDelegate CreateDelegateToMethod(const Core::Type* objectType, std::string_view methodName,
                                                 Core::BindingFlags bindingFlags);

    // T is std::function<R()> for the getter and std::function<void(V)> for the setter, bound to obj. A
    // property that is missing or lacks the accessor fails (ArgumentNullException "method").
    template <class T>
    static T CreateDelegateToPropertyGet(const Core::Type* type, const Core::Object& obj, std::string_view propertyName,
                                         bool throwOnBindFailure) {
        using Signature = detail::DelegateSignature<T>;
        static_assert(Signature::isFunction, "T must be a std::function type.");
        const Core::PropertyInfo* property = GetPropertyInfo(type, obj, propertyName);
        if (!property || !property->CanRead()) detail::ThrowNoMethod();
        if (!detail::SignatureFits(Signature::ParameterTypes(), Core::TypeOf<typename Signature::Return>(), {},
                                   property->PropertyType())) {
            if (throwOnBindFailure) detail::ThrowBindFailure();
            return T();
        }
        return Signature::Make([property, obj](std::span<const Core::Object>) { return property->GetValue(obj); });
    }

    template <class T>
    static T CreateDelegateToPropertySet(const Core::Type* type, const Core::Object& obj, std::string_view propertyName,
                                         bool throwOnBindFailure) {
        using Signature = detail::DelegateSignature<T>;
        static_assert(Signature::isFunction, "T must be a std::function type.");
        const Core::PropertyInfo* property = GetPropertyInfo(type, obj, propertyName);
        if (!property || !property->CanWrite()) detail::ThrowNoMethod();
        std::vector<Core::ParameterInfo> setterParameters{Core::ParameterInfo{"value", property->PropertyType(), 0}};
        if (!detail::SignatureFits(Signature::ParameterTypes(), Core::TypeOf<typename Signature::Return>(),
                                   setterParameters, Core::TypeOf<void>())) {
            if (throwOnBindFailure) detail::ThrowBindFailure();
            return T();
        }
        return Signature::Make([property, obj](std::span<const Core::Object> arguments) {
            property->SetValue(obj, arguments[0]);
            return Core::Object();
        });
    }

private:
    static Core::BindingFlags SearchFlags(const Core::Object& obj);
};

}  // namespace Modules::General::Reflection
