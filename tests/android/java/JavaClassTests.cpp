// Class lookup by full name and static calls picked by name, arguments and return type.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "android/java/JavaClass.h"
#include "android/java/JavaException.h"
#include "core/errors/Exception.h"
#include "tests/android/AndroidFixture.h"

using namespace Android;

namespace {

// Each test gets a class that SetUp fills with four static methods backed by lambdas, and calls it
// through CallStatic with a name, a list of Java values and a return type. The three together must
// fit a registered method: then its lambda runs and Calls keeps the arguments, otherwise a
// JavaException is thrown and nothing is kept. Lookups, calls and field reads also need a thread
// attached to the Java VM, which two of the tests check from a bare std::thread.
class JavaClassTest : public AndroidFixture {
protected:
    void SetUp() override {
        AndroidFixture::SetUp();
        utilities = JavaClassLoader::DefineClass("com.xubridge.Utilities.Utilities");
        utilities->AddStaticMethod("Sum", "(II)I",
                                   [](const JavaArgs& a) { return JavaValue(a[0].AsInt() + a[1].AsInt()); });
        // The two Echo methods share a name and a return type, so the argument's type alone
        // decides between them. A Java null can reach this one, hence the IsNull test before the
        // value is handed back.
        utilities->AddStaticMethod("Echo", "(Ljava/lang/String;)Ljava/lang/String;",
                                   [](const JavaArgs& a) { return a[0].IsNull() ? JavaValue("was null") : a[0]; });
        utilities->AddStaticMethod("Echo", "(I)Ljava/lang/String;",
                                   [](const JavaArgs& a) { return JavaValue(std::to_string(a[0].AsInt())); });
        utilities->AddStaticMethod("Fail", "()V", [](const JavaArgs&) -> JavaValue {
            throw JavaException("java.lang.RuntimeException", "boom");
        });
    }
    std::shared_ptr<JavaClass> utilities;
};

}  // namespace

TEST_F(JavaClassTest, FindsClassesByFullName) {
    EXPECT_EQ(JavaClassLoader::FindClass("com.xubridge.Utilities.Utilities"), utilities);
    try {
        // An unknown name throws instead of returning a null pointer, so callers may use the
        // result of FindClass without a check.
        JavaClassLoader::FindClass("com.xubridge.N.N");
        FAIL() << "no exception";
    } catch (const JavaException& error) {
        EXPECT_EQ(error.JavaClassName(), "java.lang.ClassNotFoundException");
        EXPECT_EQ(error.Message(), "java.lang.ClassNotFoundException: com.xubridge.N.N");
    }
}

TEST_F(JavaClassTest, CallsPickTheOverloadByArgumentsAndReturnType) {
    EXPECT_EQ(utilities->CallStatic("Sum", {2, 3}, "I").AsInt(), 5);
    EXPECT_EQ(utilities->CallStatic("Echo", {"x"}, "Ljava/lang/String;").AsString(), "x");
    EXPECT_EQ(utilities->CallStatic("Echo", {7}, "Ljava/lang/String;").AsString(), "7");
    // A null has no type of its own: it fits the String parameter but not the int one, so this
    // call lands in the first Echo.
    EXPECT_EQ(utilities->CallStatic("Echo", {JavaValue()}, "Ljava/lang/String;").AsString(), "was null");
    // Asserted, not just expected, because the next line indexes the list. Calls come in call
    // order: "x", then 7, then null, so index 1 holds the 7.
    ASSERT_EQ(utilities->Calls("Echo").size(), 3u);
    EXPECT_EQ(utilities->Calls("Echo")[1].args, (JavaArgs{7}));
}

TEST_F(JavaClassTest, NoMatchingMethodThrowsNoSuchMethodError) {
    struct Case {
        const char* method;
        JavaArgs args;
        const char* returnType;
        const char* message;
    };
    // Each row breaks one part of the match: the name, an argument type, the return type or the
    // argument count. The message shows the signature asked for, not the registered one, so {2,
    // true} with "I" gives (IZ)I.
    const Case cases[] = {
        {"Missing",
         {},
         "V",
         "java.lang.NoSuchMethodError: no static method \"Lcom/xubridge/Utilities/Utilities;.Missing()V\""},
        {"Sum",
         {2, true},
         "I",
         "java.lang.NoSuchMethodError: no static method \"Lcom/xubridge/Utilities/Utilities;.Sum(IZ)I\""},
        {"Sum",
         {2, 3},
         "Z",
         "java.lang.NoSuchMethodError: no static method \"Lcom/xubridge/Utilities/Utilities;.Sum(II)Z\""},
        {"Sum",
         {2},
         "I",
         "java.lang.NoSuchMethodError: no static method \"Lcom/xubridge/Utilities/Utilities;.Sum(I)I\""},
    };
    for (const Case& c : cases) {
        try {
            utilities->CallStatic(c.method, c.args, c.returnType);
            // ADD_FAILURE lets the loop go on to the other rows, where FAIL would leave the test
            // at once.
            ADD_FAILURE() << c.message;
        } catch (const JavaException& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
    EXPECT_TRUE(utilities->Calls().empty());
}

TEST_F(JavaClassTest, AJavaExceptionOfTheMethodReachesTheCaller) {
    try {
        // The exception thrown inside the lambda passes through CallStatic unchanged; its message
        // is the class name, a colon and the detail.
        utilities->CallStatic("Fail", {}, "V");
        FAIL() << "no exception";
    } catch (const JavaException& error) {
        EXPECT_EQ(error.Message(), "java.lang.RuntimeException: boom");
    }
}

TEST_F(JavaClassTest, UnattachedThreadsAreRefused) {
    bool findThrew = false, callThrew = false;
    std::thread worker([&] {
        // Both refusals are caught inside the worker, as an exception that leaves a std::thread
        // function ends the process. Each call has a try of its own so that the first refusal
        // can't skip the second call.
        try {
            JavaClassLoader::FindClass("com.xubridge.Utilities.Utilities");
        } catch (const Core::InvalidOperationException&) {
            findThrew = true;
        }
        try {
            utilities->CallStatic("Sum", {1, 1}, "I");
        } catch (const Core::InvalidOperationException&) {
            callThrew = true;
        }
    });
    worker.join();
    EXPECT_TRUE(findThrew);
    EXPECT_TRUE(callThrew);
    EXPECT_TRUE(utilities->Calls().empty());
}

TEST_F(JavaClassTest, StaticFieldsReadByNameAndTypeOnAttachedThreads) {
    auto build = JavaClassLoader::DefineClass("android.os.Build$VERSION");
    build->AddStaticField("RELEASE", "Ljava/lang/String;", "14").AddStaticField("SDK_INT", "I", 34);
    EXPECT_EQ(build->GetStaticField("RELEASE", "Ljava/lang/String;").AsString(), "14");
    EXPECT_EQ(build->GetStaticField("SDK_INT", "I").AsInt(), 34);
    // A null keeps the field's declared type: it is still read with the String descriptor.
    build->SetStaticField("RELEASE", JavaValue());
    EXPECT_TRUE(build->GetStaticField("RELEASE", "Ljava/lang/String;").IsNull());

    try {
        // The type is part of the field lookup, so a wrong one counts as a missing field and not
        // as a failed cast.
        build->GetStaticField("SDK_INT", "Ljava/lang/String;");
        FAIL() << "a field read as another type";
    } catch (const JavaException& error) {
        EXPECT_EQ(error.JavaClassName(), NoSuchFieldError);
        EXPECT_EQ(error.Detail(),
                  "no \"Ljava/lang/String;\" field \"SDK_INT\" in class \"Landroid/os/Build$VERSION;\" or its "
                  "superclasses");
    }
    bool threw = false;
    std::thread worker([&] {
        try {
            build->GetStaticField("RELEASE", "Ljava/lang/String;");
        } catch (const Core::InvalidOperationException&) {
            threw = true;
        }
    });
    worker.join();
    EXPECT_TRUE(threw);
}
