// One bound Java class of the com.xubridge library per type tag, and its static methods called by name.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "android/java/JavaClass.h"
#include "android/java/JavaValue.h"
#include "core/events/AtomicSharedPtr.h"
#include "engine/objects/Object.h"
#include "framework/scheduling/ThreadDispatcher.h"

namespace XUAndroidJavaSingletoneDetail {

template <class R>
struct ResultOf;
template <>
struct ResultOf<bool> {
    static constexpr const char* descriptor = "Z";
    static bool From(const Android::JavaValue& value) { return value.AsBoolean(); }
};
template <>
struct ResultOf<int32_t> {
    static constexpr const char* descriptor = "I";
    static int32_t From(const Android::JavaValue& value) { return value.AsInt(); }
};
template <>
struct ResultOf<int64_t> {
    static constexpr const char* descriptor = "J";
    static int64_t From(const Android::JavaValue& value) { return value.AsLong(); }
};
// A null String reads as "" here; ask for std::optional<std::string> to tell null apart.
template <>
struct ResultOf<std::string> {
    static constexpr const char* descriptor = "Ljava/lang/String;";
    static std::string From(const Android::JavaValue& value) { return value.AsString().value_or(""); }
};
template <>
struct ResultOf<std::optional<std::string>> {
    static constexpr const char* descriptor = "Ljava/lang/String;";
    static std::optional<std::string> From(const Android::JavaValue& value) { return value.AsString(); }
};

}  // namespace XUAndroidJavaSingletoneDetail

// T is a type tag: its simple name is the default class and package name, so the tag XUActivity binds
// com.xubridge.XUActivity.XUActivity. Each tag has its own state. Binding and calls take no lock: two threads
// binding at once both look the class up and the handle stored last stays (both are the same class).
template <class T>
class XUAndroidJavaSingletone {
public:
    XUAndroidJavaSingletone() = delete;

    // Binds com.xubridge.{package}.{class}, the package being the class name when none is given. Takes effect
    // only before the tag's first Instance(); later it changes the stored names, not the bound class.
    static void RegisterClassName(std::string classNameToSet, std::optional<std::string> packageNameToSet = {}) {
        std::string package = packageNameToSet ? std::move(*packageNameToSet) : classNameToSet;
        Names().Store(std::make_shared<const ClassNames>(ClassNames{std::move(classNameToSet), std::move(package)}));
    }

    // The bound class, binding it on first use inside ThreadDispatcher::CheckThreadAttach. A failed lookup
    // (Android::JavaException "java.lang.ClassNotFoundException") reaches the caller and leaves the tag
    // unbound, so the next use tries again.
    static std::shared_ptr<Android::JavaClass> Instance() {
        if (auto bound = Bound().Load()) return bound;
        Modules::General::ThreadDispatcher::CheckThreadAttach([] {
            auto names = Names().Load();
            if (!names || names->className.empty()) {
                std::string simple = Engine::Detail::ShortTypeName(typeid(T));
                names = std::make_shared<const ClassNames>(ClassNames{simple, simple});
                Names().Store(names);
            }
            Bound().Store(
                Android::JavaClassLoader::FindClass("com.xubridge." + names->packageName + "." + names->className));
        });
        return Bound().Load();
    }

    // The static method methodName of the bound class with the arguments, on an attached thread. Java errors
    // (missing class or method, wrong argument types, an exception of the method) reach the caller.
    static void CallStatic(const std::string& methodName, Android::JavaArgs args = {}) {
        Modules::General::ThreadDispatcher::CheckThreadAttach([&] { Instance()->CallStatic(methodName, args, "V"); });
    }
    // The same with a result: bool (Java boolean), int32_t (int), int64_t (long), std::string or
    // std::optional<std::string> (String).
    template <class R>
    static R CallStatic(const std::string& methodName, Android::JavaArgs args = {}) {
        using Result = XUAndroidJavaSingletoneDetail::ResultOf<R>;
        R slot{};
        Modules::General::ThreadDispatcher::CheckThreadAttach(
            [&] { slot = Result::From(Instance()->CallStatic(methodName, args, Result::descriptor)); });
        return slot;
    }

    // The stored names; empty until registered or first bound.
    static std::string className() {
        auto names = Names().Load();
        return names ? names->className : std::string();
    }
    static std::string packageName() {
        auto names = Names().Load();
        return names ? names->packageName : std::string();
    }
    static bool IsBound() { return Bound().Load() != nullptr; }
    // Unbinds and forgets the names.
    static void ResetForTests() {
        Names().Store(nullptr);
        Bound().Store(nullptr);
    }

private:
    struct ClassNames {
        std::string className;
        std::string packageName;
    };
    static Core::Detail::AtomicSharedPtr<const ClassNames>& Names() {
        static Core::Detail::AtomicSharedPtr<const ClassNames> names;
        return names;
    }
    static Core::Detail::AtomicSharedPtr<Android::JavaClass>& Bound() {
        static Core::Detail::AtomicSharedPtr<Android::JavaClass> bound;
        return bound;
    }
};
