// One list of what the Java side loads, so start-up and tests load the same thing.
#include "android/AndroidRuntime.h"

#include "android/java/JavaClass.h"
#include "android/java/JavaLibraryThread.h"
#include "android/java/JavaVM.h"
#include "android/quarrin/AppHostClass.h"
#include "android/quarrin/QuarrinCallbacks.h"
#include "android/quarrin/StorageServiceClass.h"
#include "android/xubridge/XUActivityJava.h"
#include "android/xubridge/XUBridgeCallbackInterface.h"

namespace Android::Runtime {

void Install() {
    XUBridge::DefineBridgeCallbackInterface();
    XUBridge::XUActivityJava::Define();
    Quarrin::DefineCallbackInterfaces();
    Quarrin::DefineStorageServiceClass();
    Quarrin::DefineAppHostClass();
}

void ResetForTests() {
    JavaLibraryThread::ResetForTests();
    JavaClassLoader::ResetForTests();
    JavaVM::ResetCountsForTests();
}

}  // namespace Android::Runtime
