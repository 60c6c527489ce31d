// A native object standing in for a Java object that implements a Java interface: Java calls reach Invoke.
#pragma once

#include <memory>
#include <string>

#include "android/java/JavaValue.h"

namespace Android {

class JavaProxy : public JavaObject {
public:
    // Needs an attached thread and a loaded interface of that name: an unknown name throws
    // JavaException(ClassNotFoundException, name), a class that is no interface
    // JavaException(IllegalArgumentException, name + " is not an interface").
    explicit JavaProxy(std::string interfaceName);

    bool IsProxy() const noexcept override { return true; }
    const std::string& InterfaceName() const noexcept { return ClassName(); }

    // One call of an interface method, on the Java thread that makes it; the arguments already match one of
    // the interface's declarations of that method.
    virtual JavaValue Invoke(const std::string& methodName, const JavaArgs& args) = 0;
};

// The Java side calling a method of the interface a proxy implements. The interface must declare a method of
// that name accepting the arguments, else JavaException(NoSuchMethodError, "<interface>.<name><signature>");
// an object that is no proxy throws JavaException(IllegalArgumentException). What Invoke throws reaches the
// caller unchanged.
JavaValue CallProxyMethod(const std::shared_ptr<JavaObject>& target, const std::string& methodName,
                          const JavaArgs& args);

}  // namespace Android
