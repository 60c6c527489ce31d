// The activity class as the native side calls it, and the device driver that calls back from the Java thread.
#include <gtest/gtest.h>

#include <thread>

#include "android/java/JavaClass.h"
#include "android/java/JavaException.h"
#include "android/java/JavaLibraryThread.h"
#include "android/java/JavaProxy.h"
#include "android/xubridge/XUActivityJava.h"
#include "android/xubridge/XUBridgeCallbackInterface.h"
#include "engine/loop/Debug.h"
#include "tests/android/AndroidFixture.h"

using namespace Android;
using namespace Android::XUBridge;

namespace {

// The tests use the activity class from two sides: CallStatic makes the calls of the native code,
// while ReportVisibility and ClickButton act as the device and call the registered proxies on the
// Java library thread. CallbackProxy notes the arguments and the thread of such a call. The
// callback is over when the driver function returns, so the tests read the proxy without a wait of
// their own. Popups, toasts and answers are static state behind XUActivityJava.
struct CallbackProxy : JavaProxy {
    CallbackProxy() : JavaProxy(IXUBridgeCallbackName) {}
    JavaValue Invoke(const std::string&, const JavaArgs& args) override {
        received.push_back(args);
        thread = std::this_thread::get_id();
        // The call is recorded before the throw, so a failing handler still leaves its trace. The
        // exception is a plain C++ one, not a JavaException.
        if (throwOnCall) throw std::runtime_error("handler failed");
        return JavaValue();
    }
    std::vector<JavaArgs> received;
    std::thread::id thread;
    bool throwOnCall = false;
};

class XUActivityJavaTest : public AndroidFixture {
protected:
    // The class is looked up on each use, so a test that calls Define again works with the class
    // registered at that moment.
    std::shared_ptr<JavaClass> Activity() { return JavaClassLoader::FindClass(XUActivityJava::ClassName); }
};

}  // namespace

TEST_F(XUActivityJavaTest, BridgeInterfaceDeclaresTheNineteenShapes) {
    auto callback = JavaClassLoader::FindClass(IXUBridgeCallbackName);
    EXPECT_TRUE(callback->IsInterface());
    // Only the types of these values matter: {"s", true} asks for a String and a boolean, whatever
    // they hold.
    const JavaArgs shapes[] = {{},
                               {"s"},
                               {"s", true},
                               {"s", 1},
                               {"s", "t"},
                               {"s", "t", true, false},
                               {true},
                               {1},
                               {"a", "b", "c", 1},
                               {"a", "b", 1},
                               {"a", "b", 1, 2},
                               {1, true},
                               {JavaStringArray{"x"}},
                               {1, "a", "b"},
                               {1, "a"},
                               {1, 2, "a"},
                               {1, 2, "a", "b"},
                               {1, 2, 3, "a"},
                               {1, 2, 3, "a", "b"}};
    for (const JavaArgs& shape : shapes) EXPECT_TRUE(callback->DeclaresInterfaceMethod("OnCallback", shape));
    EXPECT_FALSE(callback->DeclaresInterfaceMethod("OnCallback", {true, true}));
    // A long isn't narrowed to fit the shape that takes one int.
    EXPECT_FALSE(callback->DeclaresInterfaceMethod("OnCallback", {int64_t{1}}));
}

TEST_F(XUActivityJavaTest, VisibilityReportsReachTheLastCallbackOnTheJavaThread) {
    // With no callback registered there is nobody to tell, and the report answers false.
    EXPECT_FALSE(XUActivityJava::ReportVisibility(true));
    auto first = std::make_shared<CallbackProxy>();
    auto second = std::make_shared<CallbackProxy>();
    Activity()->CallStatic("XUActivitySetCallbackChangeVisibleState", {first}, "V");
    // The class keeps a single callback, so this one replaces the first, yet both registrations
    // are counted.
    Activity()->CallStatic("XUActivitySetCallbackChangeVisibleState", {second}, "V");
    EXPECT_EQ(XUActivityJava::VisibilityCallbackRegistrations(), 2);

    EXPECT_TRUE(XUActivityJava::ReportVisibility(false));
    EXPECT_TRUE(first->received.empty());
    ASSERT_EQ(second->received.size(), 1u);
    EXPECT_EQ(second->received[0], (JavaArgs{false}));
    EXPECT_EQ(second->thread, JavaLibraryThread::Id());
}

TEST_F(XUActivityJavaTest, ShowPopupRecordsTheDialogAndClicksCallTheButtonProxy) {
    auto positive = std::make_shared<CallbackProxy>();
    // After the title, message, cancel flag and labels come three button proxies, of which only
    // the first is set. The label array has three slots even though two are null, as the method
    // reads each of them.
    Activity()->CallStatic("XUActivityShowPopup",
                           {"T", JavaValue(), true, JavaStringArray{"A", std::nullopt, std::nullopt}, positive,
                            JavaValue(), JavaValue(), false},
                           "V");
    auto popups = XUActivityJava::Popups();
    // Asserted because the lines below index the first popup.
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].title, "T");
    EXPECT_EQ(popups[0].message, std::nullopt);
    EXPECT_TRUE(popups[0].isCancelable);
    EXPECT_EQ(popups[0].buttons[0], positive);
    EXPECT_EQ(popups[0].buttons[1], nullptr);

    // The first index picks the popup and the second its button. Button 1 has no proxy and popup 1
    // doesn't exist, so both of those clicks answer false and call nothing.
    EXPECT_TRUE(XUActivityJava::ClickButton(0, 0));
    EXPECT_FALSE(XUActivityJava::ClickButton(0, 1));
    EXPECT_FALSE(XUActivityJava::ClickButton(1, 0));
    ASSERT_EQ(positive->received.size(), 1u);
    // A click carries no arguments, which is the empty OnCallback shape.
    EXPECT_TRUE(positive->received[0].empty());
    EXPECT_EQ(positive->thread, JavaLibraryThread::Id());
}

TEST_F(XUActivityJavaTest, ShortLabelArrayFailsAsJavaWould) {
    try {
        // One label isn't enough: index 0 is read, then index 1 lies past the length of 1.
        Activity()->CallStatic("XUActivityShowPopup",
                               {"T", "M", false, JavaStringArray{"A"}, JavaValue(), JavaValue(), JavaValue(), false},
                               "V");
        FAIL() << "no exception";
    } catch (const JavaException& error) {
        EXPECT_EQ(error.Message(), "java.lang.ArrayIndexOutOfBoundsException: length=1; index=1");
    }
    // The labels are read before the dialog is recorded, so the failed call leaves no half-filled
    // popup.
    EXPECT_TRUE(XUActivityJava::Popups().empty());
}

TEST_F(XUActivityJavaTest, AThrowingCallbackIsLoggedOnTheJavaThread) {
    Engine::LogCapture capture;
    auto proxy = std::make_shared<CallbackProxy>();
    proxy->throwOnCall = true;
    Activity()->CallStatic("XUActivitySetCallbackChangeVisibleState", {proxy}, "V");
    // True means that a callback was there and was called, not that it succeeded. Its exception
    // ends up in the log and doesn't reach this thread.
    EXPECT_TRUE(XUActivityJava::ReportVisibility(true));
    EXPECT_TRUE(capture.HasContaining(Engine::LogType::Exception, "handler failed"));
}

TEST_F(XUActivityJavaTest, AnswersAndRecordsTheOtherMethods) {
    auto activity = Activity();
    EXPECT_FALSE(activity->CallStatic("XUActivityIsNeedToUpdate", {}, "Z").AsBoolean());
    XUActivityJava::SetNeedToUpdate(true);
    EXPECT_TRUE(activity->CallStatic("XUActivityIsNeedToUpdate", {}, "Z").AsBoolean());

    EXPECT_TRUE(activity->CallStatic("XUActivityGetReferrerScheme", {}, "Ljava/lang/String;").IsNull());
    // The arguments are the valid flag, the scheme, the info and the referrer string. The last is
    // left out, so its getter answers null while the others have values.
    XUActivityJava::SetReferrer(true, "app", "info", std::nullopt);
    EXPECT_TRUE(activity->CallStatic("XUActivityGetIsReferrerInfoValid", {}, "Z").AsBoolean());
    EXPECT_EQ(activity->CallStatic("XUActivityGetReferrerScheme", {}, "Ljava/lang/String;").AsString(), "app");
    EXPECT_EQ(activity->CallStatic("XUActivityGetReferrerInfo", {}, "Ljava/lang/String;").AsString(), "info");
    EXPECT_TRUE(activity->CallStatic("XUActivityGetReferrerString", {}, "Ljava/lang/String;").IsNull());

    activity->CallStatic("XUActivityProcessReferrer", {}, "V");
    activity->CallStatic("XUActivitySetDebugEnable", {true}, "V");
    activity->CallStatic("XUActivityShowToast", {"hello"}, "V");
    EXPECT_EQ(XUActivityJava::ProcessReferrerCalls(), 1);
    EXPECT_EQ(XUActivityJava::DebugEnabled(), true);
    // The texts are optional because Java code may pass null to a toast.
    EXPECT_EQ(XUActivityJava::Toasts(), (std::vector<std::optional<std::string>>{"hello"}));
}

TEST_F(XUActivityJavaTest, DefineStartsAfresh) {
    // The switch and the toast give Define something to clear; without them the checks below would
    // hold even if it did nothing.
    XUActivityJava::SetNeedToUpdate(true);
    Activity()->CallStatic("XUActivityShowToast", {"x"}, "V");
    XUActivityJava::Define();
    EXPECT_FALSE(Activity()->CallStatic("XUActivityIsNeedToUpdate", {}, "Z").AsBoolean());
    EXPECT_TRUE(XUActivityJava::Toasts().empty());
    // The toast call made before Define is gone from the list, which leaves only the update check.
    EXPECT_TRUE(Activity()->Calls().size() == 1u);  // the check above
}
