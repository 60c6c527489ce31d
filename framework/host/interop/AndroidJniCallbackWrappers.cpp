// Routing of onComplete calls by their argument.
#include "framework/host/interop/AndroidJniCallbackWrappers.h"

#include "android/java/JavaException.h"

namespace Modules::Quarrin::InteropServices::AndroidJni {

namespace {

// True for onComplete with exactly the one expected argument kind (or none for the Void base).
bool IsOnComplete(const std::string& methodName, const Android::JavaArgs& args, const char* parameter) {
    if (methodName != "onComplete") return false;
    // A null parameter stands for the form without arguments, so even one argument is refused.
    if (!parameter) return args.empty();
    // The size test comes first and short-circuits, so args[0] is not read from an empty list.
    return args.size() == 1 && Android::IsAssignable(args[0], parameter);
}

[[noreturn]] void ThrowNoMethod(const Android::JavaProxy& proxy, const std::string& methodName,
                                const Android::JavaArgs& args) {
    // The signature is built from the arguments actually received, with V (void) as the return
    // type, so the message shows the call that failed to match.
    throw Android::JavaException(Android::NoSuchMethodError,
                                 proxy.InterfaceName() + "." + methodName + Android::SignatureOf(args, "V"));
}

}  // namespace

Android::JavaValue BooleanCallbackWrapperBase::Invoke(const std::string& methodName, const Android::JavaArgs& args) {
    // Z is the JNI code for boolean. ThrowNoMethod does not return, so past this line args holds
    // exactly one matching value and args[0] can be read.
    if (!IsOnComplete(methodName, args, "Z")) ThrowNoMethod(*this, methodName, args);
    onComplete(args[0].AsBoolean());
    // onComplete has no result, so an empty value goes back to Java.
    return {};
}

Android::JavaValue Int32CallbackWrapperBase::Invoke(const std::string& methodName, const Android::JavaArgs& args) {
    if (!IsOnComplete(methodName, args, "I")) ThrowNoMethod(*this, methodName, args);
    onComplete(args[0].AsInt());
    return {};
}

Android::JavaValue StringCallbackWrapperBase::Invoke(const std::string& methodName, const Android::JavaArgs& args) {
    // JNI writes a class type as L, the slashed class name and a semicolon, unlike the single
    // letters for primitives.
    if (!IsOnComplete(methodName, args, "Ljava/lang/String;")) ThrowNoMethod(*this, methodName, args);
    onComplete(args[0].AsString().value_or(""));
    return {};
}

Android::JavaValue VoidCallbackWrapperBase::Invoke(const std::string& methodName, const Android::JavaArgs& args) {
    // The null parameter selects the empty-list test, so onComplete with an argument throws here.
    if (!IsOnComplete(methodName, args, nullptr)) ThrowNoMethod(*this, methodName, args);
    onComplete();
    return {};
}

}  // namespace Modules::Quarrin::InteropServices::AndroidJni
