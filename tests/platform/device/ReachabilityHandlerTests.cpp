// The network status as the Java class reports it: read at creation, raised once per real change on the Java
// library's thread, and a missing class retried at the next use.
#include <gtest/gtest.h>

#include "android/java/JavaClass.h"
#include "android/java/JavaException.h"
#include "android/java/JavaLibraryThread.h"
#include "android/xubridge/XUBridgeCallbackInterface.h"
#include "android/xubridge/XUNetworkReachabilityJava.h"
#include "engine/loop/Application.h"
#include "platform/device/ReachabilityHandler.h"
#include "tests/platform/device/DeviceFixture.h"

using Android::XUBridge::XUNetworkReachabilityJava;
using Modules::General::NetworkStatus;
using Modules::General::ReachabilityHandler;

namespace {

// The Java class has to be defined before the first Instance call, since the handler looks it up
// and reads its status while being created. After that, ReportStatus plays the device and the
// received values show what subscribers were told.
class ReachabilityHandlerTest : public DeviceFixture {
protected:
    // The Java class as the device starts: connected the given way.
    void StartAt(int32_t status) {
        // One number serves as the engine's value and, in the tests, as the handler's status: 0 is
        // not reachable, 1 the carrier network and 2 WiFi. It is set before Define so that the
        // first read finds it.
        Engine::Application::SetInternetReachability(static_cast<Engine::NetworkReachability>(status));
        XUNetworkReachabilityJava::Define();
    }
    // Asking for the instance creates the handler if there is none yet, so StartAt must come
    // first.
    void Subscribe() {
        ReachabilityHandler::Instance()->NetworkReachabilityStatusChanged.Subscribe(
            [this](NetworkStatus status) { raised.Add(status); });
    }
    Received<NetworkStatus> raised;
};

}  // namespace

TEST_F(ReachabilityHandlerTest, ReportsOfTwoOneOneAfterAStartAtTwoRaiseOnceOnTheJavaThread) {
    StartAt(2);
    Subscribe();
    EXPECT_EQ(ReachabilityHandler::Instance()->networkStatus(), NetworkStatus::ReachableViaWiFi);
    // Starting from 2, the first report repeats the known status and is dropped, the 1 is a change
    // and is raised, and the second 1 is dropped again.
    for (int32_t report : {2, 1, 1}) XUNetworkReachabilityJava::ReportStatus(report);

    EXPECT_EQ(raised.Values(), (std::vector<NetworkStatus>{NetworkStatus::ReachableViaWwan}));
    EXPECT_EQ(raised.Threads(), (std::vector<std::thread::id>{Android::JavaLibraryThread::Id()}));
    EXPECT_EQ(ReachabilityHandler::Instance()->networkStatus(), NetworkStatus::ReachableViaWwan);
    EXPECT_EQ(XUNetworkReachabilityJava::Callbacks().size(), 1u) << "the handler registers once";
}

// The number is converted without a range check, so a subscriber that switches over the status
// must cope with values that have no name.
TEST_F(ReachabilityHandlerTest, AStatusOutsideTheKnownNumbersIsStoredAndPassedOn) {
    StartAt(0);
    Subscribe();
    XUNetworkReachabilityJava::ReportStatus(5);
    EXPECT_EQ(raised.Values(), (std::vector<NetworkStatus>{static_cast<NetworkStatus>(5)}));
    EXPECT_EQ(static_cast<int32_t>(ReachabilityHandler::Instance()->networkStatus()), 5);
}

TEST_F(ReachabilityHandlerTest, ASubscriberRemovedBeforeAChangeIsNotCalled) {
    StartAt(2);
    auto handler = ReachabilityHandler::Instance();
    int calls = 0;
    auto token = handler->NetworkReachabilityStatusChanged.Subscribe([&](NetworkStatus) { ++calls; });
    handler->NetworkReachabilityStatusChanged.Unsubscribe(token);
    XUNetworkReachabilityJava::ReportStatus(0);
    EXPECT_EQ(calls, 0);
    // The stored status moves on although nobody is subscribed any more; keeping it does not
    // depend on the event having listeners.
    EXPECT_EQ(handler->networkStatus(), NetworkStatus::NotReachable);
}

TEST_F(ReachabilityHandlerTest, AMissingJavaClassFailsTheFirstUseAndTheNextUseTriesAgain) {
    // A library without the reachability class: only the callback interface is loaded.
    Android::JavaClassLoader::ResetForTests();
    Android::XUBridge::DefineBridgeCallbackInterface();
    try {
        ReachabilityHandler::Instance();
        FAIL() << "made without its Java class";
    } catch (const Android::JavaException& error) {
        // The exception is Java's own class-not-found error, and its detail names the class that
        // was looked for.
        EXPECT_EQ(error.JavaClassName(), Android::ClassNotFoundException);
        EXPECT_EQ(error.Detail(), XUNetworkReachabilityJava::ClassName);
    }

    // Once the class exists the same call succeeds, so the failed attempt must not leave a
    // half-made instance or a remembered error behind.
    StartAt(1);
    auto handler = ReachabilityHandler::Instance();
    EXPECT_EQ(handler->networkStatus(), NetworkStatus::ReachableViaWwan);
    EXPECT_EQ(ReachabilityHandler::Instance(), handler) << "made once it could be";
    // A report that arrives shows that the second attempt also registered the callback, not just
    // read the first status.
    XUNetworkReachabilityJava::ReportStatus(2);
    EXPECT_EQ(handler->networkStatus(), NetworkStatus::ReachableViaWiFi);
}
