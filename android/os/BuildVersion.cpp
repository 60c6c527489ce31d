// A class with one static String field, read through JNI field access rather than a method call.
#include "android/os/BuildVersion.h"

#include <utility>

#include "android/java/JavaClass.h"
#include "android/java/JavaException.h"

namespace Android::Os {

void BuildVersion::Define() {
    JavaClassLoader::DefineClass(ClassName)->AddStaticField(ReleaseField, "Ljava/lang/String;", DefaultRelease);
}

void BuildVersion::SetRelease(JavaValue release) {
    auto loaded = JavaClassLoader::Lookup(ClassName);
    if (!loaded) throw JavaException(ClassNotFoundException, ClassName);
    loaded->SetStaticField(ReleaseField, std::move(release));
}

}  // namespace Android::Os
