// A Java object with instance methods that native code calls by name (JNI Call<Type>Method), as the platform's
// own objects (an activity, a content resolver) are reached.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "android/java/JavaClass.h"
#include "android/java/JavaValue.h"

namespace Android {

class JavaInstance : public JavaObject {
public:
    explicit JavaInstance(std::string className);

    // Declared while the object is made, before it is shared; the signature is a JNI method descriptor, a
    // malformed one throws Core::ArgumentException("signature"). Overloads resolve as JavaClass's do.
    JavaInstance& AddMethod(std::string methodName, const std::string& signature, JavaMethodBody body);

    // Runs the method on the calling thread, which must be attached. No match throws
    // JavaException(NoSuchMethodError, "no non-static method \"L<class>;.<name><signature of the call>\"");
    // what the body throws reaches the caller unchanged.
    JavaValue Call(const std::string& methodName, const JavaArgs& args, const std::string& returnType) const;

private:
    struct Method {
        std::string name;
        MethodSignature signature;
        JavaMethodBody body;
    };
    std::vector<Method> methods;
};

// JNI Call<Type>Method on whatever object native code holds: a null object throws
// JavaException(NullPointerException, "Attempt to invoke virtual method '<name>' on a null object reference");
// an object without methods of its own (a proxy, a plain object) answers NoSuchMethodError as above.
JavaValue CallMethod(const std::shared_ptr<JavaObject>& object, const std::string& methodName, const JavaArgs& args,
                     const std::string& returnType);

}  // namespace Android
