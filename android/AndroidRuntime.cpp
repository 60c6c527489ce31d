// One list of what the Java side loads, so start-up and tests load the same thing.
#include "android/AndroidRuntime.h"

#include "android/AndroidBuildSettings.h"
#include "android/app/AppRestartJava.h"
#include "android/crosspromo/CrossPromoUtilsJava.h"
#include "android/java/JavaClass.h"
#include "android/java/JavaClassHandle.h"
#include "android/java/JavaLibraryThread.h"
#include "android/java/JavaVM.h"
#include "android/os/BuildVersion.h"
#include "android/player/EnginePlayerJava.h"
#include "android/provider/SettingsSystemJava.h"
#include "android/quarrin/AppHostClass.h"
#include "android/quarrin/QuarrinCallbacks.h"
#include "android/quarrin/StorageServiceClass.h"
#include "android/xubridge/UtilitiesJava.h"
#include "android/xubridge/XUActivityJava.h"
#include "android/xubridge/XUBridgeCallbackInterface.h"
#include "android/xubridge/XUGPGSJavaDevice.h"
#include "android/xubridge/XULocalUserGPGSJava.h"
#include "android/xubridge/XUNetworkReachabilityJava.h"
#include "android/xubridge/XUNotificationManagerJava.h"
#include "android/xubridge/XUSavedGamesGPGSJava.h"
#include "android/xubridge/XUSocialGPGSJava.h"

namespace Android::Runtime {

// Defines the Java-side classes one after another and, for tests, tears the shared Java state down
// again. Install works only through the static functions of the separate class files, so a new
// Java class becomes available at start-up by adding its call here. ResetForTests leaves nothing
// defined, which is why Install has to follow it before Java is used again.
void Install() {
    XUBridge::DefineBridgeCallbackInterface();
    XUBridge::XUActivityJava::Define();
    XUBridge::XUNetworkReachabilityJava::Define();
    XUBridge::UtilitiesJava::Define();
    XUBridge::UtilitiesJava::SetMetaDataInt(BuildSettings::SplashModeMetaDataKey, BuildSettings::SplashMode);
    XUBridge::XUNotificationManagerJava::Define();
    XUBridge::XUGPGSJavaDevice::Reset();
    XUBridge::XUSocialGPGSJava::Define();
    XUBridge::XULocalUserGPGSJava::Define();
    XUBridge::XUSavedGamesGPGSJava::Define();
    Quarrin::DefineCallbackInterfaces();
    Quarrin::DefineStorageServiceClass();
    Quarrin::DefineAppHostClass();
    Os::BuildVersion::Define();
    // Defining these classes also drops the recorded alarms, finish calls and killed process ids
    // and any fixed clock time, so a second Install loses them.
    App::Define();
    Player::EnginePlayerJava::Define();
    Provider::SettingsSystemJava::Define();
    CrossPromo::CrossPromoUtilsJava::Define();
}

void ResetForTests() {
    // The wait comes first: work still running on the library thread could otherwise look for
    // classes the next line unloads, or change the counters cleared after that.
    JavaLibraryThread::ResetForTests();
    JavaClassLoader::ResetForTests();
    JavaVM::ResetCountsForTests();
    JavaClassHandle::ResetCountsForTests();
}

}  // namespace Android::Runtime
