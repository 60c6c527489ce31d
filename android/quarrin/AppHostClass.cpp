// The Java host class: its run() is a no-op on this device.
#include "android/quarrin/AppHostClass.h"

#include "android/java/JavaClass.h"

namespace Android::Quarrin {

void DefineAppHostClass() {
    JavaClassLoader::DefineClass(AppHostClassName)->AddStaticMethod("run", "()V", [](const JavaArgs&) {
        return JavaValue();
    });
}

}  // namespace Android::Quarrin
