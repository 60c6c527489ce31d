// The reachability class: it starts at the engine's reachability, and a reported change reaches the engine and
// every registered callback on the Java library thread.
#include <gtest/gtest.h>

#include <thread>

#include "android/java/JavaClass.h"
#include "android/java/JavaLibraryThread.h"
#include "android/java/JavaProxy.h"
#include "android/xubridge/XUBridgeCallbackInterface.h"
#include "android/xubridge/XUNetworkReachabilityJava.h"
#include "engine/loop/Application.h"
#include "tests/android/AndroidFixture.h"

using namespace Android;
using namespace Android::XUBridge;
using Engine::NetworkReachability;

namespace {

// Follows a reported network status into the engine's reachability, into the status the Java class
// returns, and out to the registered callbacks. The proxy keeps the numbers it receives in order
// and notes the thread of the latest call. The class takes its first status from the engine when
// it is defined, so a test that wants another start must set the engine first. Engine reachability
// is shared by the whole process, which is why the fixture puts it back after each test.
struct StatusProxy : JavaProxy {
    StatusProxy() : JavaProxy(IXUBridgeCallbackName) {}
    JavaValue Invoke(const std::string&, const JavaArgs& args) override {
        statuses.push_back(args.at(0).AsInt());
        onJavaThread = JavaLibraryThread::IsCurrent();
        return JavaValue();
    }
    std::vector<int32_t> statuses;
    bool onJavaThread = false;
};

class XUNetworkReachabilityJavaTest : public AndroidFixture {
protected:
    void TearDown() override {
        Engine::Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        AndroidFixture::TearDown();
    }
    std::shared_ptr<JavaClass> Reachability() {
        return JavaClassLoader::FindClass(XUNetworkReachabilityJava::ClassName);
    }
};

}  // namespace

TEST_F(XUNetworkReachabilityJavaTest, StatusStartsAsTheEngineReachability) {
    Engine::Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    // Defines the class again after the engine value has changed, so that it reads the carrier
    // network as its start, which is status 1. The new definition has no callbacks.
    XUNetworkReachabilityJava::Define();
    EXPECT_EQ(Reachability()->CallStatic("XUNetworkReachabilityNetworkStatus", {}, "I").AsInt(), 1);
    EXPECT_TRUE(XUNetworkReachabilityJava::Callbacks().empty());
}

TEST_F(XUNetworkReachabilityJavaTest, AReportSetsTheEngineAndCallsEveryCallbackOnTheJavaThread) {
    auto first = std::make_shared<StatusProxy>();
    auto second = std::make_shared<StatusProxy>();
    Reachability()->CallStatic("XUNetworkReachabilityInit", {first}, "V");
    Reachability()->CallStatic("XUNetworkReachabilityInit", {second}, "V");

    // The checks read the engine and the proxies without waiting or locking, so a report must be
    // fully delivered before this returns.
    XUNetworkReachabilityJava::ReportStatus(0);
    EXPECT_EQ(Engine::Application::internetReachability(), NetworkReachability::NotReachable);
    XUNetworkReachabilityJava::ReportStatus(0);
    XUNetworkReachabilityJava::ReportStatus(7);

    EXPECT_EQ(first->statuses, (std::vector<int32_t>{0, 0, 7})) << "every report goes out, repeats and odd numbers too";
    EXPECT_EQ(second->statuses, first->statuses);
    EXPECT_TRUE(first->onJavaThread);
    // The class keeps the raw number, even one that names no reachability value, and the Java call
    // returns the same 7.
    EXPECT_EQ(XUNetworkReachabilityJava::Status(), 7);
    EXPECT_EQ(Reachability()->CallStatic("XUNetworkReachabilityNetworkStatus", {}, "I").AsInt(), 7);
}
