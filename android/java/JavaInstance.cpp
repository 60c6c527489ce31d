// Instance methods matched by name, argument types and return type.
#include "android/java/JavaInstance.h"

#include <utility>

#include "android/java/JavaException.h"
#include "android/java/JavaVM.h"

namespace Android {

namespace {

// Dispatches instance calls by name to bodies held in a vector on each object. CallMethod takes
// any JavaObject, rejects null and casts to JavaInstance to reach Call; an object of another kind
// fails with the same NoSuchMethodError that Call raises when nothing matches. The vector is read
// without a lock, so AddMethod calls must be finished before other threads use the object.
[[noreturn]] void ThrowNoSuchMethod(const std::string& className, const std::string& methodName, const JavaArgs& args,
                                    const std::string& returnType) {
    throw JavaException(NoSuchMethodError, "no non-static method \"" + ClassDescriptor(className) + "." + methodName +
                                               SignatureOf(args, returnType) + "\"");
}

}  // namespace

JavaInstance::JavaInstance(std::string className) : JavaObject(std::move(className)) {}

JavaInstance& JavaInstance::AddMethod(std::string methodName, const std::string& signature, JavaMethodBody body) {
    methods.push_back(Method{std::move(methodName), ParseMethodSignature(signature), std::move(body)});
    return *this;
}

JavaValue JavaInstance::Call(const std::string& methodName, const JavaArgs& args, const std::string& returnType) const {
    JavaVM::RequireAttachedThread();
    for (const Method& method : methods) {
        if (method.name != methodName || method.signature.returnType != returnType) continue;
        if (method.signature.parameters.size() != args.size()) continue;
        bool accepts = true;
        for (std::size_t i = 0; i < args.size() && accepts; ++i)
            accepts = IsAssignable(args[i], method.signature.parameters[i]);
        if (!accepts) continue;
        return method.body ? method.body(args) : JavaValue();
    }
    ThrowNoSuchMethod(ClassName(), methodName, args, returnType);
}

JavaValue CallMethod(const std::shared_ptr<JavaObject>& object, const std::string& methodName, const JavaArgs& args,
                     const std::string& returnType) {
    // Checked here as well as in Call, so an unattached thread gets the thread error even when the
    // object is null.
    JavaVM::RequireAttachedThread();
    if (!object) {
        throw JavaException(NullPointerException,
                            "Attempt to invoke virtual method '" + methodName + "' on a null object reference");
    }
    if (auto instance = std::dynamic_pointer_cast<JavaInstance>(object))
        return instance->Call(methodName, args, returnType);
    ThrowNoSuchMethod(object->ClassName(), methodName, args, returnType);
}

}  // namespace Android
