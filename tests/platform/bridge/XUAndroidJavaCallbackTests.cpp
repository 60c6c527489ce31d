// Callback proxies: what the Java side may call, on which thread each delivery lands, and the dummy target.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>

#include "android/java/JavaException.h"
#include "android/java/JavaLibraryThread.h"
#include "android/java/JavaVM.h"
#include "core/errors/Exception.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "framework/scheduling/ThreadDispatcher.h"
#include "platform/bridge/XUAndroidJavaCallback.h"
#include "tests/platform/bridge/BridgeFixture.h"

using Android::JavaArgs;
using Android::JavaValue;
using Proxy = XUAndroidJavaCallback::JavaProxyCallback;

namespace {

class XUAndroidJavaCallbackTest : public BridgeFixture {
protected:
    // The Java library calling OnCallback on its own thread, as the device would.
    static void JavaCalls(const std::shared_ptr<Proxy>& proxy, JavaArgs args) {
        // Waiting for the Java thread makes immediate deliveries visible to the next check, and
        // lets the lambda capture proxy and args by reference, since both outlive the call.
        Android::JavaLibraryThread::RunAndWait([&] { Android::CallProxyMethod(proxy, "OnCallback", args); });
    }
};

}  // namespace

// A proxy made from a parameterless lambda has the same interface name as one made for arguments;
// Java knows a single callback interface and the shape matters only when a call arrives.
TEST_F(XUAndroidJavaCallbackTest, ProxiesImplementTheBridgeInterface) {
    auto proxy = XUAndroidJavaCallback::ProxyCallback([] {}, -1.0f);
    EXPECT_EQ(proxy->InterfaceName(), "com.xubridge.XUActivity.IXUBridgeCallback");
    EXPECT_EQ(JavaValue(proxy).Kind(), Android::JavaValueKind::Proxy);
}

// The time argument picks the delivery route. Below zero, the callback runs inside the Java call
// and on its thread, so no Frame is needed before the check.
TEST_F(XUAndroidJavaCallbackTest, NegativeTimeDeliversAtOnceOnTheJavaThread) {
    Received<bool> received;
    auto proxy = XUAndroidJavaCallback::ProxyCallback([&](bool value) { received.Add(value); }, -1.0f);
    JavaCalls(proxy, {true});
    EXPECT_EQ(received.Values(), (std::vector<bool>{true}));
    EXPECT_EQ(received.Threads()[0], Android::JavaLibraryThread::Id());
}

// Every ordered comparison with NaN is false, so a plain "time < 0" test would send NaN down the
// timed route. The check without a Frame proves it takes the immediate one.
TEST_F(XUAndroidJavaCallbackTest, NotANumberCountsAsNegative) {
    Received<int32_t> received;
    auto proxy = XUAndroidJavaCallback::ProxyCallback([&](int32_t value) { received.Add(value); },
                                                      std::numeric_limits<float>::quiet_NaN());
    JavaCalls(proxy, {2});
    EXPECT_EQ(received.Values(), (std::vector<int32_t>{2}));
}

// Zero is not immediate: it means the next tick on the main thread. The callback takes its string
// by reference, so the value has to be kept alive from the Java call until that tick.
TEST_F(XUAndroidJavaCallbackTest, ZeroTimeDeliversOnTheMainThreadAtTheNextTick) {
    Received<std::string> received;
    auto proxy = XUAndroidJavaCallback::ProxyCallback([&](const std::string& value) { received.Add(value); }, 0.0f);
    JavaCalls(proxy, {"id"});
    EXPECT_TRUE(received.Values().empty());
    Frame();
    EXPECT_EQ(received.Values(), (std::vector<std::string>{"id"}));
    EXPECT_EQ(received.Threads()[0], std::this_thread::get_id());
    // A second tick must add nothing, which shows the queued delivery is one-shot and not repeated
    // each frame.
    Frame();
    EXPECT_EQ(received.Values().size(), 1u);
}

// The delay runs from the Java call. After one frame of 0.25 s it is not yet due, and after the
// second the sum is 0.5, which equals the delay exactly, so reaching the limit is enough to fire.
TEST_F(XUAndroidJavaCallbackTest, PositiveTimeWaitsForUnscaledSeconds) {
    Received<bool> received;
    auto proxy = XUAndroidJavaCallback::ProxyCallback([&](bool value) { received.Add(value); }, 0.5f);
    // With a scale of zero, a delay counted in scaled time would never elapse and the last check
    // would fail.
    Engine::Time::SetTimeScale(0.0f);  // scaled time stands still; the delay counts real time
    JavaCalls(proxy, {false});
    Frame(0.25f);
    EXPECT_TRUE(received.Values().empty());
    Frame(0.25f);
    EXPECT_EQ(received.Values(), (std::vector<bool>{false}));
}

// The parameterless shape is reached both through the typed C++ overload and through a Java call
// with an empty argument list; each adds one, giving 2.
TEST_F(XUAndroidJavaCallbackTest, NoArgumentsCallTheParameterlessCallback) {
    int calls = 0;
    auto proxy = XUAndroidJavaCallback::ProxyCallback([&] { ++calls; }, -1.0f);
    proxy->OnCallback();
    JavaCalls(proxy, {});
    EXPECT_EQ(calls, 2);
}

// Runs each callback signature in the table through the untyped Java entry, so every argument list
// must be matched to its signature and converted in order. All proxies use a negative time, so the
// result can be read right after the call.
TEST_F(XUAndroidJavaCallbackTest, EveryShapeDeliversItsArguments) {
    std::string seen;
    // Writes the received values as text, each followed by a semicolon, after clearing what the
    // previous case left. Both sides of the comparison use JavaValue's own ToString, so a wrong
    // type shows up as well as a wrong value or order.
    auto record = [&](auto&&... values) {
        seen.clear();
        ((seen += Android::JavaValue(values).ToString() + ";"), ...);
    };
    using S = std::string;
    using V = std::vector<std::string>;
    // Each entry pairs a proxy with the arguments Java sends. The string array case joins its two
    // elements only if exactly two arrived, so a dropped null element gives "?" instead of "x".
    std::vector<std::pair<std::shared_ptr<Proxy>, JavaArgs>> cases = {
        {XUAndroidJavaCallback::ProxyCallback([&](S a) { record(a); }, -1), {"a"}},
        {XUAndroidJavaCallback::ProxyCallback([&](S a, bool b) { record(a, b); }, -1), {"a", true}},
        {XUAndroidJavaCallback::ProxyCallback([&](S a, int32_t b) { record(a, b); }, -1), {"a", 1}},
        {XUAndroidJavaCallback::ProxyCallback([&](S a, S b) { record(a, b); }, -1), {"a", "b"}},
        {XUAndroidJavaCallback::ProxyCallback([&](S a, S b, bool c, bool d) { record(a, b, c, d); }, -1),
         {"a", "b", true, false}},
        {XUAndroidJavaCallback::ProxyCallback([&](int32_t a) { record(a); }, -1), {7}},
        {XUAndroidJavaCallback::ProxyCallback([&](S a, S b, S c, int32_t d) { record(a, b, c, d); }, -1),
         {"a", "b", "c", 4}},
        {XUAndroidJavaCallback::ProxyCallback([&](S a, S b, int32_t c) { record(a, b, c); }, -1), {"a", "b", 3}},
        {XUAndroidJavaCallback::ProxyCallback([&](S a, S b, int32_t c, int32_t d) { record(a, b, c, d); }, -1),
         {"a", "b", 3, 4}},
        {XUAndroidJavaCallback::ProxyCallback([&](int32_t a, bool b) { record(a, b); }, -1), {1, true}},
        {XUAndroidJavaCallback::ProxyCallback([&](const V& a) { record(a.size() == 2 ? a[0] + a[1] : S("?")); }, -1),
         {Android::JavaStringArray{"x", std::nullopt}}},
        {XUAndroidJavaCallback::ProxyCallback([&](int32_t a, S b, S c) { record(a, b, c); }, -1), {1, "b", "c"}},
        {XUAndroidJavaCallback::ProxyCallback([&](int32_t a, S b) { record(a, b); }, -1), {1, "b"}},
        {XUAndroidJavaCallback::ProxyCallback([&](int32_t a, int32_t b, S c) { record(a, b, c); }, -1), {1, 2, "c"}},
        {XUAndroidJavaCallback::ProxyCallback([&](int32_t a, int32_t b, S c, S d) { record(a, b, c, d); }, -1),
         {1, 2, "c", "d"}},
        {XUAndroidJavaCallback::ProxyCallback([&](int32_t a, int32_t b, int32_t c, S d) { record(a, b, c, d); }, -1),
         {1, 2, 3, "d"}},
        {XUAndroidJavaCallback::ProxyCallback([&](int32_t a, int32_t b, int32_t c, S d, S e) { record(a, b, c, d, e); },
                                              -1),
         {1, 2, 3, "d", "e"}},
    };
    for (auto& [proxy, args] : cases) {
        std::string expected;
        for (const JavaValue& arg : args) expected += arg.ToString() + ";";
        // The array case cannot be compared with its input, since the callback records the joined
        // text. "x" plus the empty string from the null element gives one quoted "x".
        if (args[0].Kind() == Android::JavaValueKind::StringArray) expected = "\"x\";";  // the null element is ""
        JavaCalls(proxy, args);
        EXPECT_EQ(seen, expected);
    }
}

// Calls the C++ overload directly, without packing arguments for Java. The sum and the two strings
// show that all five arrive: 1 + 2 + 3 is 6, followed by d and e.
TEST_F(XUAndroidJavaCallbackTest, TypedOnCallbackOverloadsReachTheCallback) {
    std::string seen;
    auto proxy = XUAndroidJavaCallback::ProxyCallback([&](int32_t a, int32_t b, int32_t c, std::string d,
                                                          std::string e) { seen = std::to_string(a + b + c) + d + e; },
                                                      -1.0f);
    proxy->OnCallback(1, 2, 3, "d", "e");
    EXPECT_EQ(seen, "6de");
}

// std::string has no null state, so a null from Java has to become an empty string instead of
// failing the conversion. The callback is still called, once.
TEST_F(XUAndroidJavaCallbackTest, ANullJavaStringArrivesAsEmpty) {
    Received<std::string> received;
    auto proxy = XUAndroidJavaCallback::ProxyCallback([&](std::string value) { received.Add(value); }, -1.0f);
    JavaCalls(proxy, {JavaValue()});
    EXPECT_EQ(received.Values(), (std::vector<std::string>{""}));
}

// Java always needs an object to call, so a null callback yields a working proxy. A literal
// nullptr and an empty typed delegate are both covered, one on the immediate route and one on the
// timed route.
TEST_F(XUAndroidJavaCallbackTest, ANullCallbackStillGivesAProxyWhoseCallsDoNothing) {
    auto proxy = XUAndroidJavaCallback::ProxyCallback(nullptr, -1.0f);
    ASSERT_NE(proxy, nullptr);
    EXPECT_NO_THROW(JavaCalls(proxy, {true}));
    auto empty = XUAndroidJavaCallback::ProxyCallback(Core::Delegate<void(bool)>(), 0.0f);
    // This proxy has no callback and therefore no signature to compare with, so any declared
    // argument shape is accepted.
    EXPECT_NO_THROW(proxy->OnCallback(true));
    empty->OnCallback(true);
    // The empty delegate was given time zero, so its delivery would run in this tick; the frame is
    // needed to show that it does nothing there too.
    Frame();
}

// Argument checks happen at delivery, and with a negative time that is on the caller's own stack,
// so the exception can be caught here. Types and counts fail with different messages.
TEST_F(XUAndroidJavaCallbackTest, AMismatchedShapeRaisesOnTheCallingThread) {
    bool called = false;
    auto proxy = XUAndroidJavaCallback::ProxyCallback([&](bool) { called = true; }, -1.0f);
    try {
        // An int is not turned into a bool, even though C++ itself would convert it; the message
        // names the boxed Java type that was passed.
        proxy->OnCallback(5);
        FAIL() << "no exception";
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "Object of type 'java.lang.Integer' cannot be converted to type 'bool'.");
        EXPECT_EQ(error.ParamName(), "args");
    }
    try {
        proxy->OnCallback();
        FAIL() << "no exception";
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "Parameter count mismatch.");
    }
    // Both failures must come before the callback is entered.
    EXPECT_FALSE(called);
}

// Two bools are not among the declared OnCallback shapes, and OnOther is not a declared method.
// Such calls fail as Java errors before the callback's signature is considered, unlike a declared
// shape that does not fit, which raises ArgumentException.
TEST_F(XUAndroidJavaCallbackTest, TheJavaSideCannotCallUndeclaredShapes) {
    auto proxy = XUAndroidJavaCallback::ProxyCallback([](bool) {}, -1.0f);
    EXPECT_THROW(Android::CallProxyMethod(proxy, "OnCallback", {true, true}), Android::JavaException);
    EXPECT_THROW(proxy->Invoke("OnOther", {true}), Android::JavaException);
}

TEST_F(XUAndroidJavaCallbackTest, TheFirstProxyMakesTheDummyObjectAndLaterOnesReuseIt) {
    // Guards the starting point: a dummy left over from another test would make the rest pass
    // without showing who created it.
    EXPECT_FALSE(Engine::GameObject::Find("AndroidCallbacksDummy"));
    XUAndroidJavaCallback::ProxyCallback([] {}, -1.0f);
    auto dummy = Engine::GameObject::Find("AndroidCallbacksDummy");
    ASSERT_TRUE(dummy);
    XUAndroidJavaCallback::ProxyCallback([] {}, -1.0f);
    // Making the second proxy must leave the stored dummy untouched. The loop below then counts by
    // name, because a stray duplicate would not show in this comparison.
    EXPECT_EQ(Proxy::DummyObject(), dummy);
    int dummies = 0;
    for (auto& object : Engine::Object::FindObjectsOfType<Engine::GameObject>()) {
        if (object->name() == "AndroidCallbacksDummy") ++dummies;
    }
    EXPECT_EQ(dummies, 1);
}

// The stored dummy can be destroyed from outside, so its existence has to be checked each time a
// proxy is made and not only the first time.
TEST_F(XUAndroidJavaCallbackTest, AProxyAfterTheDummyWasDestroyedMakesANewOne) {
    XUAndroidJavaCallback::ProxyCallback([] {}, -1.0f);
    auto first = Proxy::DummyObject();
    Engine::Object::DestroyImmediate(first);
    XUAndroidJavaCallback::ProxyCallback([] {}, -1.0f);
    auto second = Proxy::DummyObject();
    ASSERT_TRUE(second);
    // The old handle tests false once its object is destroyed, so it cannot be the object that
    // second refers to.
    EXPECT_FALSE(first);
    EXPECT_EQ(second->name(), "AndroidCallbacksDummy");
}

// Scene objects belong to the main thread, so a proxy made on a worker has to skip the dummy. The
// worker still needs to be attached to the Java VM while the proxy is made, and detached again
// before it ends.
TEST_F(XUAndroidJavaCallbackTest, AWorkerMakesProxiesAttachedAndNeverMakesSceneObjects) {
    // Called here on the test thread, before the worker starts, so that the dispatcher is in place
    // when the worker asks which thread it is on.
    Modules::General::ThreadDispatcher::Initialize();
    Received<bool> received;
    std::shared_ptr<Proxy> proxy;
    std::thread worker([&] { proxy = XUAndroidJavaCallback::ProxyCallback([&](bool v) { received.Add(v); }, 0.0f); });
    // The join comes before proxy is read, which makes the worker's write visible here and avoids
    // a race.
    worker.join();
    ASSERT_NE(proxy, nullptr);
    // Exactly one attach and one detach: the pair is balanced and the worker is not attached again
    // for inner steps.
    EXPECT_EQ(Android::JavaVM::AttachCount(), 1u);
    EXPECT_EQ(Android::JavaVM::DetachCount(), 1u);
    EXPECT_FALSE(Proxy::DummyObject());

    // The timed delivery then makes the dummy on the main thread and still arrives there.
    JavaCalls(proxy, {true});
    // The delivery needs two ticks, since the dummy still has to be made on the main thread before
    // the callback can run.
    Frame();
    Frame();
    EXPECT_EQ(received.Values(), (std::vector<bool>{true}));
    EXPECT_EQ(received.Threads()[0], std::this_thread::get_id());
    EXPECT_TRUE(Proxy::DummyObject());
}
