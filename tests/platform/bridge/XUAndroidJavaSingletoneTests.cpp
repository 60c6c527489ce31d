// Binding a Java class per type tag and calling its static methods, from the main thread and from workers.
#include <gtest/gtest.h>

#include <thread>

#include "android/java/JavaClass.h"
#include "android/java/JavaException.h"
#include "android/java/JavaVM.h"
#include "framework/scheduling/ThreadDispatcher.h"
#include "platform/bridge/XUAndroidJavaSingletone.h"
#include "tests/platform/bridge/BridgeFixture.h"

using Android::JavaArgs;
using Android::JavaValue;

namespace {

// Empty tag types: each one gives the bridge template its own set of static state, and its type
// name supplies the default Java class name. They are never instantiated.
struct N {};
struct ReachabilityAndroid {};
struct Utilities {};
namespace SocialGpgs {
// Nested in a namespace on purpose, to check that only the last part of the type name reaches the
// Java class name.
struct XUSocialGPGS {};
}  // namespace SocialGpgs

class XUAndroidJavaSingletoneTest : public BridgeFixture {
protected:
    // Binding and registered names live in statics per tag and would survive from one test to the
    // next, so all four tags are reset before the fake class is defined. The base SetUp runs
    // first, as the loader has to be ready for DefineClass.
    void SetUp() override {
        BridgeFixture::SetUp();
        XUAndroidJavaSingletone<N>::ResetForTests();
        XUAndroidJavaSingletone<ReachabilityAndroid>::ResetForTests();
        XUAndroidJavaSingletone<Utilities>::ResetForTests();
        XUAndroidJavaSingletone<SocialGpgs::XUSocialGPGS>::ResetForTests();
        utilities = Android::JavaClassLoader::DefineClass("com.xubridge.Utilities.Utilities");
        // Returns the length of its string argument, so a test can tell from the result that the
        // argument really arrived: "abcd" gives 4.
        utilities->AddStaticMethod("UtilitiesGetMetaDataInt", "(Ljava/lang/String;)I", [](const JavaArgs& a) {
            return JavaValue(static_cast<int32_t>(a[0].AsString()->size()));
        });
        utilities->AddStaticMethod("UtilitiesIsRooted", "()Z", [](const JavaArgs&) { return JavaValue(true); });
        // Declared to return a string but gives null, for the tests of how a null result is
        // converted.
        utilities->AddStaticMethod("UtilitiesName", "()Ljava/lang/String;",
                                   [](const JavaArgs&) { return JavaValue(); });
        // A void method needs no body; calls to it are still recorded, which is what the tests
        // read.
        utilities->AddStaticMethod("UtilitiesLog", "(Ljava/lang/String;)V", nullptr);
    }
    std::shared_ptr<Android::JavaClass> utilities;
};

}  // namespace

// With nothing registered, the simple type name serves as both package and class, so Utilities
// becomes com.xubridge.Utilities.Utilities.
TEST_F(XUAndroidJavaSingletoneTest, AnUnregisteredTagBindsItsSimpleName) {
    EXPECT_EQ(XUAndroidJavaSingletone<Utilities>::Instance(), utilities);
    EXPECT_EQ(XUAndroidJavaSingletone<Utilities>::className(), "Utilities");
    EXPECT_EQ(XUAndroidJavaSingletone<Utilities>::packageName(), "Utilities");

    // The class is defined before the first Instance call, because that call performs the lookup.
    auto gpgs = Android::JavaClassLoader::DefineClass("com.xubridge.XUSocialGPGS.XUSocialGPGS");
    EXPECT_EQ(XUAndroidJavaSingletone<SocialGpgs::XUSocialGPGS>::Instance(), gpgs);
}

// A failed lookup must not be remembered. The tag stays unbound, so defining the class later is
// enough for the next Instance call to find it, without a reset.
TEST_F(XUAndroidJavaSingletoneTest, AMissingClassFailsAndIsLookedUpAgainNextTime) {
    try {
        XUAndroidJavaSingletone<N>::Instance();
        FAIL() << "no exception";
    } catch (const Android::JavaException& error) {
        EXPECT_EQ(error.Message(), "java.lang.ClassNotFoundException: com.xubridge.N.N");
    }
    EXPECT_FALSE(XUAndroidJavaSingletone<N>::IsBound());
    auto defined = Android::JavaClassLoader::DefineClass("com.xubridge.N.N");
    EXPECT_EQ(XUAndroidJavaSingletone<N>::Instance(), defined);
}

// A name registered without a package fills both places, replacing the tag's own name in each.
// Registration comes before the first call because that call binds the class.
TEST_F(XUAndroidJavaSingletoneTest, RegisteredClassNameWithoutPackageUsesItTwice) {
    auto reachability =
        Android::JavaClassLoader::DefineClass("com.xubridge.XUNetworkReachability.XUNetworkReachability");
    reachability->AddStaticMethod("XUNetworkReachabilityInit", "()V", nullptr);
    XUAndroidJavaSingletone<ReachabilityAndroid>::RegisterClassName("XUNetworkReachability");
    XUAndroidJavaSingletone<ReachabilityAndroid>::CallStatic("XUNetworkReachabilityInit");
    EXPECT_EQ(XUAndroidJavaSingletone<ReachabilityAndroid>::Instance(), reachability);
    EXPECT_EQ(reachability->Calls("XUNetworkReachabilityInit").size(), 1u);
}

// Binding is final once it has happened. A later registration changes the reported names but not
// the bound class, so className and Instance can disagree; register before first use.
TEST_F(XUAndroidJavaSingletoneTest, RegistrationAfterBindingKeepsTheBoundClass) {
    auto other = Android::JavaClassLoader::DefineClass("com.xubridge.pkg.Other");
    XUAndroidJavaSingletone<Utilities>::Instance();
    XUAndroidJavaSingletone<Utilities>::RegisterClassName("Other", "pkg");
    EXPECT_EQ(XUAndroidJavaSingletone<Utilities>::className(), "Other");
    EXPECT_EQ(XUAndroidJavaSingletone<Utilities>::Instance(), utilities);
    EXPECT_NE(XUAndroidJavaSingletone<Utilities>::Instance(), other);
}

TEST_F(XUAndroidJavaSingletoneTest, TypedCallsReturnTheJavaResult) {
    using Bridge = XUAndroidJavaSingletone<Utilities>;
    EXPECT_EQ(Bridge::CallStatic<int32_t>("UtilitiesGetMetaDataInt", {"abcd"}), 4);
    EXPECT_TRUE(Bridge::CallStatic<bool>("UtilitiesIsRooted"));
    // The same null result depends on the requested type: a plain string turns it into an empty
    // one, while an optional keeps it apart as nullopt.
    EXPECT_EQ(Bridge::CallStatic<std::string>("UtilitiesName"), "");
    EXPECT_EQ(Bridge::CallStatic<std::optional<std::string>>("UtilitiesName"), std::nullopt);
    // The null argument has to be wrapped in a JavaValue; it must reach Java as one null argument
    // and not as an empty argument list.
    Bridge::CallStatic("UtilitiesLog", {JavaValue()});
    ASSERT_EQ(utilities->Calls("UtilitiesLog").size(), 1u);
    EXPECT_TRUE(utilities->Calls("UtilitiesLog")[0].args[0].IsNull());
}

// Three kinds of failure give the same exception type: an unknown method, a result type that does
// not match the declared signature, and an argument of the wrong type. None is converted silently,
// so an int result cannot be read as a bool.
TEST_F(XUAndroidJavaSingletoneTest, JavaErrorsReachTheCaller) {
    using Bridge = XUAndroidJavaSingletone<Utilities>;
    EXPECT_THROW(Bridge::CallStatic("UtilitiesMissing"), Android::JavaException);
    EXPECT_THROW(Bridge::CallStatic<bool>("UtilitiesGetMetaDataInt", {"x"}), Android::JavaException);
    EXPECT_THROW(Bridge::CallStatic<int32_t>("UtilitiesGetMetaDataInt", {5}), Android::JavaException);
}

// Java calls need an attached thread. CallStatic attaches the worker for the length of the call
// and detaches it afterwards, even though the first call also has to bind the class.
TEST_F(XUAndroidJavaSingletoneTest, AWorkerIsAttachedOnceForTheCallAndDetachedAfter) {
    Modules::General::ThreadDispatcher::Initialize();
    int32_t result = 0;
    // Starts as true so that the final check can pass only if the worker really ran and found
    // itself detached.
    bool attachedAfter = true;
    std::thread worker([&] {
        // Binding inside the call nests a second attached scope; it must not detach under the call.
        result = XUAndroidJavaSingletone<Utilities>::CallStatic<int32_t>("UtilitiesGetMetaDataInt", {"abc"});
        attachedAfter = Android::JavaVM::IsCurrentThreadAttached();
    });
    worker.join();
    EXPECT_EQ(result, 3);
    EXPECT_FALSE(attachedAfter);
    // Counts of 1 and 1 show that the nested scope neither attached again nor detached early; only
    // the outermost scope does either.
    EXPECT_EQ(Android::JavaVM::AttachCount(), 1u);
    EXPECT_EQ(Android::JavaVM::DetachCount(), 1u);
}

// Without ThreadDispatcher::Initialize there is no recorded main thread to compare with. The call
// must still attach the worker rather than take it for the main thread, and must detach it the
// same way.
TEST_F(XUAndroidJavaSingletoneTest, BeforeTheDispatcherAWorkerIsStillAttachedForTheCall) {
    bool result = false;
    std::thread worker([&] { result = XUAndroidJavaSingletone<Utilities>::CallStatic<bool>("UtilitiesIsRooted"); });
    worker.join();
    EXPECT_TRUE(result);
    EXPECT_EQ(Android::JavaVM::AttachCount(), 1u);
    EXPECT_EQ(Android::JavaVM::DetachCount(), 1u);
}
