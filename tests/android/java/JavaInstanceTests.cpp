// Instance calls on the objects native code holds, and class handles that count their releases.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "android/java/JavaClassHandle.h"
#include "android/java/JavaException.h"
#include "android/java/JavaInstance.h"
#include "core/errors/Exception.h"
#include "tests/android/AndroidFixture.h"

using namespace Android;

namespace {

// Instance methods are lambdas on a JavaInstance, and CallMethod runs the one whose name, argument
// types and return type all fit, or throws a JavaException for a null target or a missing method.
// The last test follows JavaClassHandle instead, whose release count is kept by class name and can
// be read after the handles are gone.
class JavaInstanceTest : public AndroidFixture {};

std::shared_ptr<JavaInstance> Counter() {
    auto counter = std::make_shared<JavaInstance>("com.example.Counter");
    counter->AddMethod("add", "(II)I", [](const JavaArgs& a) { return JavaValue(a[0].AsInt() + a[1].AsInt()); });
    counter->AddMethod("name", "()Ljava/lang/String;", [](const JavaArgs&) { return JavaValue("counter"); });
    return counter;
}

// Turns the outcome of a call into text, so that one comparison covers both the throw and its
// message. Other exception types pass through and fail the test by themselves.
std::string JavaErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const JavaException& error) {
        return error.Message();
    }
    return "no exception";
}

}  // namespace

TEST_F(JavaInstanceTest, CallsPickTheMethodByNameArgumentsAndReturnType) {
    auto counter = Counter();
    EXPECT_EQ(CallMethod(counter, "add", {2, 3}, "I").AsInt(), 5);
    EXPECT_EQ(CallMethod(counter, "name", {}, "Ljava/lang/String;").AsString(), "counter");
}

TEST_F(JavaInstanceTest, ANullObjectOrAMissingMethodIsTheJavaError) {
    auto counter = Counter();
    // A plain JavaObject has a class name but no methods registered, so even hashCode, which real
    // Java objects have, is reported as missing.
    auto plain = std::make_shared<JavaObject>("java.lang.Object");
    EXPECT_EQ(JavaErrorOf([&] {
                  CallMethod(nullptr, "add", {1, 2}, "I");
              }),
              "java.lang.NullPointerException: Attempt to invoke virtual method 'add' on a null object reference");
    EXPECT_EQ(JavaErrorOf([&] {
                  CallMethod(counter, "add", {1, "2"}, "I");
              }),
              "java.lang.NoSuchMethodError: no non-static method \"Lcom/example/Counter;.add(ILjava/lang/String;)I\"");
    EXPECT_EQ(JavaErrorOf([&] {
                  // The arguments fit here and only the return type differs: an int method isn't
                  // found when a long is asked for.
                  CallMethod(counter, "add", {1, 2}, "J");
              }),
              "java.lang.NoSuchMethodError: no non-static method \"Lcom/example/Counter;.add(II)J\"");
    EXPECT_EQ(JavaErrorOf([&] { CallMethod(plain, "hashCode", {}, "I"); }),
              "java.lang.NoSuchMethodError: no non-static method \"Ljava/lang/Object;.hashCode()I\"");
}

TEST_F(JavaInstanceTest, CallsNeedAnAttachedThread) {
    auto counter = Counter();
    bool refused = false;
    // The temporary thread is joined in the same statement, so its write to refused is complete
    // before the check below.
    std::thread([&] {
        try {
            CallMethod(counter, "add", {1, 2}, "I");
        } catch (const Core::InvalidOperationException&) {
            refused = true;
        }
    }).join();
    EXPECT_TRUE(refused);
}

TEST_F(JavaInstanceTest, AClassHandleIsReleasedOnceWhetherReleasedOrDestroyed) {
    JavaClassLoader::DefineClass("com.example.Held");
    {
        // The inner scope ends before the count is read, so this release comes from the
        // destructor.
        JavaClassHandle scoped("com.example.Held");
        EXPECT_EQ(scoped->Name(), "com.example.Held");
    }
    EXPECT_EQ(JavaClassHandle::ReleaseCount("com.example.Held"), 1u);

    JavaClassHandle released("com.example.Held");
    released.Release();
    // The second Release does nothing: the count goes from 1 to 2, not to 3. After it, use through
    // the arrow throws.
    released.Release();
    EXPECT_EQ(JavaClassHandle::ReleaseCount("com.example.Held"), 2u);
    EXPECT_THROW(released->Name(), Core::InvalidOperationException);

    JavaClassHandle moved = JavaClassHandle(JavaClassHandle("com.example.Held"));
    // The handle named moved is still alive at this point, so its own release isn't counted yet
    // and the total stays at 2.
    EXPECT_EQ(JavaClassHandle::ReleaseCount("com.example.Held"), 2u) << "a moved-from handle holds nothing";
    // A constructor that throws leaves no object to destroy, so the failed lookup adds no release.
    EXPECT_THROW(JavaClassHandle("com.example.Missing"), JavaException);
    EXPECT_EQ(JavaClassHandle::ReleaseCount("com.example.Missing"), 0u);
}
