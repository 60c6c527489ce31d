// The device's reachability: the library's Java class reports the status and calls back on every change.
#pragma once

#include <cstdint>

#include "platform/device/Reachability.h"

namespace Modules::General {

// Also the type tag of XUAndroidJavaSingletone, registered as com.xubridge.XUNetworkReachability.XUNetworkReachability.
class ReachabilityAndroid final : public Reachability {
public:
    static constexpr const char* ClassName = "XUNetworkReachability";
    static constexpr const char* MethodInit = "XUNetworkReachabilityInit";
    static constexpr const char* MethodGetNetworkStatus = "XUNetworkReachabilityNetworkStatus";

    // Stores the setter, binds the Java class and registers a callback proxy (shape 8, delivered at once on the
    // Java library's thread) with XUNetworkReachabilityInit. A Java error (a missing class or method) reaches
    // the caller; the setter then stays stored.
    explicit ReachabilityAndroid(NetworkStatusSetter setter);

    // XUNetworkReachabilityNetworkStatus, taken as it is.
    NetworkStatus GetNetworkStatus() override;

    // The Java callback's target, on the Java library's thread: passes the number to networkStatusSetter.
    static void NetworkReachabilityChanged(int32_t networkStatus);
    // Unbinds the Java class.
    static void ResetForTests();
};

}  // namespace Modules::General
