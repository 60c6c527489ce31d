// An exception thrown on the Java side and handed back to native code, carrying the Java class of the error.
#pragma once

#include <string>

#include "core/errors/Exception.h"

namespace Android {

// Message() reads as the Java side prints it: "java.lang.ClassNotFoundException: com.xubridge.N.N".
class JavaException : public Core::Exception {
public:
    JavaException(std::string javaClassName, std::string detail);
    // The Java class of the error, for example "java.lang.NoSuchMethodError".
    const std::string& JavaClassName() const noexcept { return javaClassName; }
    // The Java error's own message, without the class name.
    const std::string& Detail() const noexcept { return detail; }
    const char* TypeName() const noexcept override { return "AndroidJavaException"; }

private:
    std::string javaClassName;
    std::string detail;
};

// The Java error kinds this stand-in raises.
inline constexpr const char* ClassNotFoundException = "java.lang.ClassNotFoundException";
inline constexpr const char* NoSuchMethodError = "java.lang.NoSuchMethodError";
inline constexpr const char* NoSuchFieldError = "java.lang.NoSuchFieldError";
inline constexpr const char* ClassCastException = "java.lang.ClassCastException";
inline constexpr const char* IllegalArgumentException = "java.lang.IllegalArgumentException";
inline constexpr const char* IllegalStateException = "java.lang.IllegalStateException";
inline constexpr const char* NullPointerException = "java.lang.NullPointerException";

}  // namespace Android
