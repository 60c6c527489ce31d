// The library's reachability class com.xubridge.XUNetworkReachability.XUNetworkReachability: the connection
// status as a number (0 none, 1 mobile data, 2 Wi-Fi), the callbacks it reports changes to, and the driver tests
// use to act as the device's connection.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "android/java/JavaValue.h"

namespace Android::XUBridge {

class XUNetworkReachabilityJava {
public:
    XUNetworkReachabilityJava() = delete;

    static constexpr const char* ClassName = "com.xubridge.XUNetworkReachability.XUNetworkReachability";

    // Loads the class with no callback and the status matching the engine's reachability at this moment.
    static void Define();

    // What the class holds: its status and every callback XUNetworkReachabilityInit registered, in order.
    static int32_t Status();
    static std::vector<std::shared_ptr<JavaObject>> Callbacks();

    // The device's connection changed: on the Java library thread the status and the engine's reachability
    // take the number (any number is passed on as it is) and every registered callback gets it, in order, in
    // the same call; returns once that has run. The library reports every change it sees, also one equal to
    // the last; filtering is the native side's business. An exception from a callback is logged by the Java
    // library thread and ends that report.
    static void ReportStatus(int32_t status);
};

}  // namespace Android::XUBridge
