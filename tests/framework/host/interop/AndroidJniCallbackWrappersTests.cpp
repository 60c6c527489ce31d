// Java callback proxies: the framework's interfaces by default, onComplete forwarded to the callback.
#include <gtest/gtest.h>

#include <thread>

#include "android/AndroidRuntime.h"
#include "android/java/JavaClass.h"
#include "android/java/JavaException.h"
#include "android/java/JavaLibraryThread.h"
#include "core/tasks/MainThreadContext.h"
#include "framework/host/interop/AndroidJniCallbackWrappers.h"

using namespace Modules::Quarrin::InteropServices::AndroidJni;

namespace {

class AndroidJniCallbackWrappersTest : public ::testing::Test {
protected:
    // The runtime and the main thread context are process-wide, so leftovers from an earlier test
    // are cleared first. The context is installed before the runtime, and both are fresh for each
    // test.
    void SetUp() override {
        Android::Runtime::ResetForTests();
        Core::MainThreadContext::Reset();
        Core::MainThreadContext::Install();
        Android::Runtime::Install();
    }
    void TearDown() override {
        Android::Runtime::ResetForTests();
        Core::MainThreadContext::Reset();
    }
};

struct Point {
    int x = 0;
};
// Found by the JSON library through argument-dependent lookup, so it has to stay in the same
// namespace as Point. The at call throws when "x" is absent, in place of leaving the default.
void from_json(const nlohmann::json& json, Point& point) { json.at("x").get_to(point.x); }

}  // namespace

TEST_F(AndroidJniCallbackWrappersTest, DefaultInterfacesAreTheFrameworks) {
    // Accepts any arguments, so the same lambda converts to every delegate signature used below.
    auto noop = [](auto&&...) {};
    EXPECT_EQ(BooleanCallbackWrapper(Core::Delegate<void(bool)>(noop)).InterfaceName(),
              "org.quarrin.foundation.callbacks.EngineBooleanCallback");
    EXPECT_EQ(Int32CallbackWrapper(Core::Delegate<void(int32_t)>(noop)).InterfaceName(),
              "org.quarrin.foundation.callbacks.EngineInt32Callback");
    EXPECT_EQ(StringCallbackWrapper(Core::Delegate<void(const std::string&)>(noop)).InterfaceName(),
              "org.quarrin.foundation.callbacks.EngineStringCallback");
    EXPECT_EQ(VoidCallbackWrapper(Core::Delegate<void()>(noop)).InterfaceName(),
              "org.quarrin.foundation.callbacks.EngineVoidCallback");
    EXPECT_EQ(JsonCallbackWrapper<Point>(Core::Delegate<void(Point)>(noop)).InterfaceName(),
              "org.quarrin.foundation.callbacks.EngineJsonCallback");
}

TEST_F(AndroidJniCallbackWrappersTest, JavaCallsReachTheCallbackOnTheJavaThread) {
    bool flag = false;
    // A default id belongs to no running thread, so the final comparison depends on the callback
    // having stored a real one.
    std::thread::id thread;
    auto wrapper = std::make_shared<BooleanCallbackWrapper>([&](bool value) {
        flag = value;
        thread = std::this_thread::get_id();
    });
    // The checks below read flag and thread without a lock, relying on RunAndWait to return after
    // the proxy call has finished.
    Android::JavaLibraryThread::RunAndWait([&] { Android::CallProxyMethod(wrapper, "onComplete", {true}); });
    EXPECT_TRUE(flag);
    EXPECT_EQ(thread, Android::JavaLibraryThread::Id());
}

TEST_F(AndroidJniCallbackWrappersTest, EachShapeForwardsItsArgument) {
    int32_t number = 0;
    // Starts as a non-empty value so that the empty string expected at the end can be told apart
    // from a callback that did not run.
    std::string text = "unset";
    int voids = 0;
    Point point;
    auto ints = std::make_shared<Int32CallbackWrapper>([&](int32_t value) { number = value; });
    auto strings = std::make_shared<StringCallbackWrapper>([&](const std::string& value) { text = value; });
    auto nothing = std::make_shared<VoidCallbackWrapper>([&] { ++voids; });
    auto json = std::make_shared<JsonCallbackWrapper<Point>>([&](Point value) { point = value; });
    Android::CallProxyMethod(ints, "onComplete", {42});
    Android::CallProxyMethod(nothing, "onComplete", {});
    // The Java side passes plain text; the wrapper parses it and builds the Point through
    // from_json, giving x = 9.
    Android::CallProxyMethod(json, "onComplete", {R"({"x": 9})"});
    // A default-constructed JavaValue reaches the string callback as an empty string.
    Android::CallProxyMethod(strings, "onComplete", {Android::JavaValue()});
    EXPECT_EQ(number, 42);
    EXPECT_EQ(voids, 1);
    EXPECT_EQ(point.x, 9);
    EXPECT_EQ(text, "");
}

TEST_F(AndroidJniCallbackWrappersTest, AGivenInterfaceIsUsedAndChecked) {
    // The descriptor "(Z)V" is JNI notation for a method taking one boolean and returning void,
    // which matches this wrapper's onComplete. The interface has to be defined before the wrapper
    // is constructed.
    Android::JavaClassLoader::DefineInterface("com.game.Done")->AddInterfaceMethod("onComplete", "(Z)V");
    BooleanCallbackWrapper custom("com.game.Done", [](bool) {});
    EXPECT_EQ(custom.InterfaceName(), "com.game.Done");
    // An unknown interface is rejected by the constructor, before any Java call is made.
    EXPECT_THROW(BooleanCallbackWrapper("com.game.Missing", [](bool) {}), Android::JavaException);
}

TEST_F(AndroidJniCallbackWrappersTest, WithoutCallbackCallsDoNothing) {
    // A null callback is allowed at construction, and a later call is then accepted and dropped.
    auto wrapper = std::make_shared<BooleanCallbackWrapper>(nullptr);
    EXPECT_NO_THROW(Android::CallProxyMethod(wrapper, "onComplete", {true}));
}

TEST_F(AndroidJniCallbackWrappersTest, OtherMethodsAreRefused) {
    auto wrapper = std::make_shared<VoidCallbackWrapper>([] {});
    try {
        wrapper->Invoke("onFailure", {});
        FAIL() << "no exception";
    } catch (const Android::JavaException& error) {
        // The message follows the JVM's form: the interface name, the method asked for, and a
        // descriptor, here "()V" for the empty argument list.
        EXPECT_EQ(error.Message(),
                  "java.lang.NoSuchMethodError: org.quarrin.foundation.callbacks.EngineVoidCallback.onFailure()V");
    }
    auto flags = std::make_shared<BooleanCallbackWrapper>([](bool) {});
    // The method name is right but the argument is an integer, not a boolean, so matching the name
    // alone is not enough.
    EXPECT_THROW(flags->Invoke("onComplete", {1}), Android::JavaException);
}
