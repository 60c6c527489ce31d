// The utilities class answers what a test scripts: advertising ids (Java null included), a failure, meta-data.
#include <gtest/gtest.h>

#include "android/java/JavaClass.h"
#include "android/java/JavaException.h"
#include "android/xubridge/UtilitiesJava.h"
#include "tests/android/AndroidFixture.h"

using namespace Android;
using namespace Android::XUBridge;

namespace {

// Static setters on UtilitiesJava script the answers, and the tests then ask for them by method
// name through the class lookup. A scripted answer holds until it is changed. A failure lies over
// the ids without erasing them, so clearing it brings the earlier id back.
class UtilitiesJavaTest : public AndroidFixture {
protected:
    // The defaults suit the id getters, which take nothing and return a String. Meta-data calls
    // must pass "I", because the return type is part of the match.
    JavaValue Call(const char* method, JavaArgs args = {}, const char* result = "Ljava/lang/String;") {
        return JavaClassLoader::FindClass(UtilitiesJava::ClassName)->CallStatic(method, args, result);
    }
};

}  // namespace

TEST_F(UtilitiesJavaTest, AdvertisingIdsAnswerAsScripted) {
    EXPECT_EQ(Call("UtilitiesGetGooglePlayAdvertisingId").AsString(), UtilitiesJava::DefaultGooglePlayAdvertisingId);
    EXPECT_EQ(Call("UtilitiesGetAmazonAdvertisingId").AsString(), UtilitiesJava::DefaultAmazonAdvertisingId);
    UtilitiesJava::SetGooglePlayAdvertisingId("gp-2");
    // No value here stands for a Java null, which a caller sees as IsNull and not as an empty id.
    UtilitiesJava::SetAmazonAdvertisingId(std::nullopt);
    EXPECT_EQ(Call("UtilitiesGetGooglePlayAdvertisingId").AsString(), "gp-2");
    EXPECT_TRUE(Call("UtilitiesGetAmazonAdvertisingId").IsNull());

    // One switch makes both getters throw the named Java exception, even the one scripted to
    // answer null.
    UtilitiesJava::SetAdvertisingIdFailure("java.io.IOException");
    EXPECT_THROW(Call("UtilitiesGetGooglePlayAdvertisingId"), JavaException);
    EXPECT_THROW(Call("UtilitiesGetAmazonAdvertisingId"), JavaException);
    UtilitiesJava::SetAdvertisingIdFailure(std::nullopt);
    EXPECT_EQ(Call("UtilitiesGetGooglePlayAdvertisingId").AsString(), "gp-2");
}

TEST_F(UtilitiesJavaTest, MetaDataIntegersReadZeroUntilSet) {
    // A missing entry answers 0 and doesn't throw, so it looks the same as a stored 0.
    EXPECT_EQ(Call("UtilitiesGetMetaDataInt", {"splash_screen"}, "I").AsInt(), 0);
    // The number is close to the top of the int range, 2147483647, but still fits the "I" return
    // type.
    UtilitiesJava::SetMetaDataInt("splash_screen", 2131165312);
    EXPECT_EQ(Call("UtilitiesGetMetaDataInt", {"splash_screen"}, "I").AsInt(), 2131165312);
    EXPECT_EQ(Call("UtilitiesGetMetaDataInt", {JavaValue()}, "I").AsInt(), 0) << "a null name has no entry";
}
