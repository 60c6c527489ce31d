// Debug assertions: in the debug build a failed check throws AssertionException; in the shipped build every
// check is an empty inline function, so no call has any effect.
#pragma once

#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "core/text/Format.h"
#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"
#include "framework/helpers/AssertionException.h"
#include "framework/helpers/BuildInfo.h"
#include "framework/helpers/ObjectExtension.h"

namespace Assertions {

// A message of std::nullopt (the default) stands for "no message": the check's own text is used.
class Assert {
public:
    Assert() = delete;

    using Message = std::optional<std::string>;

    static void IsTrue(bool condition, Message message = std::nullopt,
                       std::source_location where = std::source_location::current()) {
        if constexpr (Modules::General::BuildInfo::IsDebugBuild) {
            if (!condition) Fail(message, "Assertion exception.\nExpected: 'true'\nBut was: 'false'", where);
        }
    }

    // obj is a pointer, a shared_ptr, an engine handle or an optional; a destroyed engine object counts as null.
    template <class T>
    static void IsNull(const T& obj, Message message = std::nullopt,
                       std::source_location where = std::source_location::current()) {
        if constexpr (Modules::General::BuildInfo::IsDebugBuild) {
            if (!IsAbsent(obj)) {
                Fail(message, Core::Format("Assertion exception.\nExpected: 'null'\nBut was: '{0}'", Describe(obj)),
                     where);
            }
        }
    }

    template <class T>
    static void IsNotNull(const T& obj, Message message = std::nullopt,
                          std::source_location where = std::source_location::current()) {
        if constexpr (Modules::General::BuildInfo::IsDebugBuild) {
            if (IsAbsent(obj)) Fail(message, "Assertion exception.\nExpected: 'not null'\nBut was: 'null'", where);
        }
    }

    static void AreEquals(long long actual, long long expected, Message message = std::nullopt,
                          std::source_location where = std::source_location::current()) {
        if constexpr (Modules::General::BuildInfo::IsDebugBuild) {
            if (actual != expected) {
                Fail(message, Core::Format("Assertion exception.\nExpected: '{0}'\nBut was: '{1}'", expected, actual),
                     where);
            }
        }
    }

    static void Throw(Message message = std::nullopt, std::source_location where = std::source_location::current()) {
        if constexpr (Modules::General::BuildInfo::IsDebugBuild) {
            Fail(message, "Assertion exception was thrown explicitly.", where);
        }
    }

private:
    [[noreturn]] static void Fail(const Message& message, std::string defaultMessage, std::source_location where) {
        throw AssertionException(message ? *message : std::move(defaultMessage), where);
    }

    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};

    template <class T>
    static bool IsAbsent(const T& obj) {
        if constexpr (IsOptional<T>::value) {
            return !obj.has_value();
        } else {
            return Modules::General::ObjectExtension::IsNull(obj);
        }
    }

    // The present object's text: its ToString / text form when it has one, else its type's name.
    template <class T>
    static std::string Describe(const T& obj) {
        if constexpr (std::is_null_pointer_v<T>) {
            return "null";
        } else if constexpr (IsOptional<T>::value) {
            return DescribeValue(*obj);
        } else if constexpr (requires { obj->ToString(); }) {
            return obj->ToString();
        } else {
            return DescribeValue(*obj);
        }
    }
    template <class V>
    static std::string DescribeValue(const V& value) {
        if constexpr (
            std::is_convertible_v<const V&, std::string_view> || std::is_arithmetic_v<V> ||
            requires { ToText(value); } || requires { value.ToString(); }) {
            return Core::TextOf(value);
        } else {
            return Engine::Detail::ShortTypeName(typeid(value));
        }
    }
};

}  // namespace Assertions
