// State of the reachability class under one lock; callbacks run outside it, on the Java library thread.
#include "android/xubridge/XUNetworkReachabilityJava.h"

#include "android/java/JavaClass.h"
#include "android/java/JavaLibraryThread.h"
#include "android/java/JavaProxy.h"
#include "android/xubridge/XUBridgeCallbackInterface.h"
#include "android/xubridge/XUJavaClassState.h"
#include "engine/loop/Application.h"

namespace Android::XUBridge {

namespace {

// Holds the connection status and the registered callbacks, and plays a connection change. Define
// takes the starting status from the engine, Init adds callbacks, and ReportStatus stores a new
// number and hands it to each of them on the Java library thread.
struct State {
    int32_t status = 0;
    std::vector<std::shared_ptr<JavaObject>> callbacks;
};

XUJavaClassState<State>& Reachability() {
    static XUJavaClassState<State> state;
    return state;
}

}  // namespace

void XUNetworkReachabilityJava::Define() {
    Reachability().Reset();
    Reachability().Set(&State::status, static_cast<int32_t>(Engine::Application::internetReachability()));
    auto reachability = JavaClassLoader::DefineClass(ClassName);
    reachability->AddStaticMethod("XUNetworkReachabilityInit", "(" + ClassDescriptor(IXUBridgeCallbackName) + ")V",
                                  [](const JavaArgs& args) {
                                      auto callback = args[0].AsObject();
                                      Reachability().Use([&](State& s) {
                                          // A null callback is ignored. Duplicates are not
                                          // filtered, so a callback registered twice is called
                                          // twice for each report.
                                          if (callback) s.callbacks.push_back(callback);
                                          return 0;
                                      });
                                      return JavaValue();
                                  });
    reachability->AddStaticMethod("XUNetworkReachabilityNetworkStatus", "()I",
                                  [](const JavaArgs&) { return JavaValue(Reachability().Get(&State::status)); });
}

int32_t XUNetworkReachabilityJava::Status() { return Reachability().Get(&State::status); }

std::vector<std::shared_ptr<JavaObject>> XUNetworkReachabilityJava::Callbacks() {
    return Reachability().Get(&State::callbacks);
}

void XUNetworkReachabilityJava::ReportStatus(int32_t status) {
    JavaLibraryThread::RunAndWait([status] {
        // Status and engine are updated before the callbacks run, so one that queries either sees
        // the new number: ReportStatus(2) makes NetworkStatus answer 2 before the first
        // OnCallback(2).
        Reachability().Set(&State::status, status);
        Engine::Application::SetInternetReachability(static_cast<Engine::NetworkReachability>(status));
        // Get returns a copy of the list, so the lock is free while callbacks run. A callback may
        // therefore register another one, which first hears the next report.
        for (const auto& callback : Reachability().Get(&State::callbacks))
            CallProxyMethod(callback, "OnCallback", {status});
    });
}

}  // namespace Android::XUBridge
