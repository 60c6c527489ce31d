// Proxies check their interface when made and their method when called, as java.lang.reflect.Proxy does.
#include "android/java/JavaProxy.h"

#include <utility>

#include "android/java/JavaClass.h"
#include "android/java/JavaException.h"

namespace Android {

namespace {

// Ties a native object to a loaded Java interface. The constructor passes the name through
// CheckedInterface before the base class is built, so a failed check leaves no proxy behind.
// CallProxyMethod checks the target, then the interface's declarations, and only then hands the
// call to Invoke.
std::string CheckedInterface(std::string interfaceName) {
    auto found = JavaClassLoader::FindClass(interfaceName);
    if (!found->IsInterface()) throw JavaException(IllegalArgumentException, interfaceName + " is not an interface");
    return interfaceName;
}

}  // namespace

JavaProxy::JavaProxy(std::string interfaceName) : JavaObject(CheckedInterface(std::move(interfaceName))) {}

JavaValue CallProxyMethod(const std::shared_ptr<JavaObject>& target, const std::string& methodName,
                          const JavaArgs& args) {
    if (!target) throw JavaException("java.lang.NullPointerException", "proxy is null");
    auto* proxy = dynamic_cast<JavaProxy*>(target.get());
    if (!proxy) throw JavaException(IllegalArgumentException, target->ClassName() + " is not a proxy");
    // Looked up afresh on each call, so if the interface was redefined or cleared after the proxy
    // was made, the current table decides.
    auto declared = JavaClassLoader::Lookup(proxy->InterfaceName());
    if (!declared || !declared->DeclaresInterfaceMethod(methodName, args)) {
        // The V only completes the message; the match above ignores return types.
        throw JavaException(NoSuchMethodError, proxy->InterfaceName() + "." + methodName + SignatureOf(args, "V"));
    }
    return proxy->Invoke(methodName, args);
}

}  // namespace Android
