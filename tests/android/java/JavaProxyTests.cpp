// Proxies: made only for loaded interfaces, called only with a declared method shape.
#include <gtest/gtest.h>

#include <thread>

#include "android/java/JavaClass.h"
#include "android/java/JavaException.h"
#include "android/java/JavaProxy.h"
#include "core/errors/Exception.h"
#include "tests/android/AndroidFixture.h"

using namespace Android;

namespace {

// RecordingProxy plays the native implementation of a Java interface. Its base constructor checks
// that the name is a loaded interface and that the thread is attached, and CallProxyMethod goes on
// to Invoke only if the arguments fit a declared shape. Invoke keeps the last name and arguments,
// which lets a test tell a delivered call from a refused one. SetUp has to define the names before
// a proxy is built.
struct RecordingProxy : JavaProxy {
    explicit RecordingProxy(std::string name) : JavaProxy(std::move(name)) {}
    JavaValue Invoke(const std::string& methodName, const JavaArgs& args) override {
        method = methodName;
        received = args;
        return JavaValue("done");
    }
    std::string method;
    JavaArgs received;
};

class JavaProxyTest : public AndroidFixture {
protected:
    void SetUp() override {
        AndroidFixture::SetUp();
        JavaClassLoader::DefineInterface("a.Listener")
            ->AddInterfaceMethod("on", "(Z)V")
            .AddInterfaceMethod("on", "(I)V");
        JavaClassLoader::DefineClass("a.Plain");
    }
};

}  // namespace

TEST_F(JavaProxyTest, CallReachesInvokeWithTheArguments) {
    auto proxy = std::make_shared<RecordingProxy>("a.Listener");
    // A wrapped proxy is a kind of its own, not a plain object, and its descriptor is that of the
    // interface: a.Listener becomes La/Listener;.
    EXPECT_EQ(JavaValue(proxy).Kind(), JavaValueKind::Proxy);
    EXPECT_EQ(JavaValue(proxy).Descriptor(), "La/Listener;");
    // The 5 is an int and fits (I)V. Although that shape returns void, the value from Invoke comes
    // back to the caller.
    EXPECT_EQ(CallProxyMethod(proxy, "on", {5}).AsString(), "done");
    EXPECT_EQ(proxy->method, "on");
    EXPECT_EQ(proxy->received, (JavaArgs{5}));
}

TEST_F(JavaProxyTest, UndeclaredShapesAreRefused) {
    auto proxy = std::make_shared<RecordingProxy>("a.Listener");
    try {
        CallProxyMethod(proxy, "on", {"text"});
        FAIL() << "no exception";
    } catch (const JavaException& error) {
        EXPECT_EQ(error.Message(), "java.lang.NoSuchMethodError: a.Listener.on(Ljava/lang/String;)V");
    }
    EXPECT_THROW(CallProxyMethod(proxy, "off", {true}), JavaException);
    // Both calls were turned away before Invoke, so the recorded name is still empty.
    EXPECT_TRUE(proxy->method.empty());
    // The boolean would fit on(Z)V, so what is refused here is the target, an object that isn't a
    // proxy.
    EXPECT_THROW(CallProxyMethod(std::make_shared<JavaObject>("a.Plain"), "on", {true}), JavaException);
}

TEST_F(JavaProxyTest, InterfaceMustBeLoadedAndBeAnInterface) {
    try {
        // The check sits in the constructor, so a proxy for a missing class never comes to exist.
        RecordingProxy proxy("a.Missing");
        FAIL() << "no exception";
    } catch (const JavaException& error) {
        EXPECT_EQ(error.Message(), "java.lang.ClassNotFoundException: a.Missing");
    }
    try {
        RecordingProxy proxy("a.Plain");
        FAIL() << "no exception";
    } catch (const JavaException& error) {
        EXPECT_EQ(error.Message(), "java.lang.IllegalArgumentException: a.Plain is not an interface");
    }
}

TEST_F(JavaProxyTest, MakingAProxyNeedsAnAttachedThread) {
    bool threw = false;
    std::thread worker([&] {
        try {
            // The interface is loaded, so the thread is the one reason to refuse, and that is an
            // InvalidOperationException, not a Java error.
            RecordingProxy proxy("a.Listener");
        } catch (const Core::InvalidOperationException&) {
            threw = true;
        }
    });
    worker.join();
    EXPECT_TRUE(threw);
}
