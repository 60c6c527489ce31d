// Declares IXUBridgeCallback so proxies of it can be made and called.
#include "android/xubridge/XUBridgeCallbackInterface.h"

#include "android/java/JavaClass.h"

namespace Android::XUBridge {

void DefineBridgeCallbackInterface() {
    auto callback = JavaClassLoader::DefineInterface(IXUBridgeCallbackName);
    for (const char* signature : OnCallbackSignatures) callback->AddInterfaceMethod("OnCallback", signature);
}

}  // namespace Android::XUBridge
