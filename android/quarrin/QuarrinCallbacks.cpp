// onComplete(boolean), (int), (String), (), and (String) for the JSON callback.
#include "android/quarrin/QuarrinCallbacks.h"

#include "android/java/JavaClass.h"

namespace Android::Quarrin {

// Registers the callback interfaces with the class loader, each with one onComplete whose
// descriptor fixes what a proxy receives. The string and JSON callbacks share a descriptor, so
// only the interface name tells them apart.
void DefineCallbackInterfaces() {
    JavaClassLoader::DefineInterface(EngineBooleanCallback)->AddInterfaceMethod("onComplete", "(Z)V");
    JavaClassLoader::DefineInterface(EngineInt32Callback)->AddInterfaceMethod("onComplete", "(I)V");
    JavaClassLoader::DefineInterface(EngineStringCallback)->AddInterfaceMethod("onComplete", "(Ljava/lang/String;)V");
    JavaClassLoader::DefineInterface(EngineVoidCallback)->AddInterfaceMethod("onComplete", "()V");
    JavaClassLoader::DefineInterface(EngineJsonCallback)->AddInterfaceMethod("onComplete", "(Ljava/lang/String;)V");
}

}  // namespace Android::Quarrin
