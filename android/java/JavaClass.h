// The Java classes and interfaces the VM has loaded, found by full name, with static methods called by name.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "android/java/JavaValue.h"

namespace Android {

using JavaMethodBody = std::function<JavaValue(const JavaArgs& args)>;

// One static call as the class received it.
struct JavaCall {
    std::string method;
    JavaArgs args;
};

// Methods may be overloaded; a call picks the first declared method of that name whose parameters accept the
// arguments (IsAssignable) and whose return type is the one the caller asks for.
class JavaClass {
public:
    JavaClass(std::string name, bool isInterface);
    JavaClass(const JavaClass&) = delete;
    JavaClass& operator=(const JavaClass&) = delete;

    // Full Java name with dots ("com.xubridge.XUActivity.XUActivity").
    const std::string& Name() const noexcept { return name; }
    bool IsInterface() const noexcept { return isInterface; }

    // Declared while the class is defined, before any call. The signature is a JNI method descriptor
    // ("(Ljava/lang/String;Z)V"); a malformed one throws Core::ArgumentException("signature").
    JavaClass& AddStaticMethod(std::string methodName, const std::string& signature, JavaMethodBody body);
    JavaClass& AddInterfaceMethod(std::string methodName, const std::string& signature);
    // A static field of the JNI type descriptor ("Ljava/lang/String;", "I"), declared while the class is defined.
    JavaClass& AddStaticField(std::string fieldName, std::string descriptor, JavaValue value);

    // Runs the static method on the calling thread, which must be attached (JavaVM::RequireAttachedThread).
    // returnType is the descriptor the caller expects: "V", "Z", "I", "J", "Ljava/lang/String;". No match
    // throws JavaException(NoSuchMethodError, "no static method \"L<class>;.<name><signature of the call>\"");
    // what the body throws reaches the caller unchanged.
    JavaValue CallStatic(const std::string& methodName, const JavaArgs& args, const std::string& returnType) const;

    // JNI GetStatic<Type>Field on the calling thread, which must be attached. A field missing by name or
    // descriptor throws JavaException(NoSuchFieldError, "no \"<descriptor>\" field \"<name>\" in class
    // \"L<class>;\" or its superclasses").
    JavaValue GetStaticField(const std::string& fieldName, const std::string& descriptor) const;
    // The Java side giving a field another value (from the test driver, on any thread); a field that was never
    // declared throws as GetStaticField.
    void SetStaticField(const std::string& fieldName, JavaValue value);

    // True when the interface declares a method of that name accepting these arguments.
    bool DeclaresInterfaceMethod(const std::string& methodName, const JavaArgs& args) const;

    // Every static call that found its method, in order (the body may still have thrown).
    std::vector<JavaCall> Calls() const;
    std::vector<JavaCall> Calls(const std::string& methodName) const;
    void ClearCalls();

private:
    struct Method {
        std::string name;
        MethodSignature signature;
        JavaMethodBody body;
        bool isStatic;
    };
    const Method* Find(const std::string& methodName, const JavaArgs& args, const std::string* returnType,
                       bool wantStatic) const;

    struct Field {
        std::string name;
        std::string descriptor;
        JavaValue value;
    };
    [[noreturn]] void ThrowNoSuchField(const std::string& fieldName, const std::string& descriptor) const;

    std::string name;
    bool isInterface;
    std::vector<Method> methods;
    mutable std::mutex fieldsMutex;
    std::vector<Field> fields;  // guarded by fieldsMutex
    mutable std::mutex callsMutex;
    mutable std::vector<JavaCall> calls;  // a log, written by const calls
};

// The VM's loaded classes. Definitions are made at start-up (or by a test) before calls reach them.
class JavaClassLoader {
public:
    // A new empty class or interface under the name, replacing any earlier definition of that name.
    static std::shared_ptr<JavaClass> DefineClass(std::string name);
    static std::shared_ptr<JavaClass> DefineInterface(std::string name);
    // JNI FindClass: needs an attached thread; an unknown name throws
    // JavaException(ClassNotFoundException, name).
    static std::shared_ptr<JavaClass> FindClass(const std::string& name);
    // For the Java side and test drivers: the class or nullptr, with no thread check.
    static std::shared_ptr<JavaClass> Lookup(const std::string& name);
    static void ResetForTests();
};

}  // namespace Android
