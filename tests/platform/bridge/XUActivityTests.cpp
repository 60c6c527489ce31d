// The activity facade: one Java registration for the visibility event, hidden at once and visible at the next
// tick, and dialogs with their labels and button proxies in slot order.
#include <gtest/gtest.h>

#include <thread>

#include "android/java/JavaClass.h"
#include "android/java/JavaException.h"
#include "android/java/JavaLibraryThread.h"
#include "android/xubridge/XUActivityJava.h"
#include "engine/loop/Debug.h"
#include "platform/bridge/XUActivity.h"
#include "tests/platform/bridge/BridgeFixture.h"

using Android::JavaValue;
using Android::XUBridge::XUActivityJava;
using Button = XUAndroidButtonOnPopup;

namespace {

// Adds only a reader for recorded Java calls; everything else comes from the shared fixture, so
// each test here can lean on the activity class being registered with the loader.
class XUActivityTest : public BridgeFixture {
protected:
    // Looks the class up by name on each call instead of keeping a pointer, so it sees the current
    // registration. The lookup result is dereferenced unchecked, so call it only while the
    // activity class is defined. The calls come back as a vector of their own.
    static std::vector<Android::JavaCall> Calls(const char* method) {
        return Android::JavaClassLoader::Lookup(XUActivityJava::ClassName)->Calls(method);
    }
};

class XUActivityWithoutSchedulerTest : public XUActivityTest {
protected:
    // The flag is set in the constructor because gtest runs the constructor before SetUp; setting
    // it in a test body would come after the fixture is built.
    XUActivityWithoutSchedulerTest() { withScheduler = false; }
};

}  // namespace

// The first subscriber causes the Java registration and the second only joins the native handler
// list, so the Java side holds one callback however many handlers there are. The recorded argument
// is also checked to be a proxy of the interface that Java expects.
TEST_F(XUActivityTest, TwoSubscriptionsMakeOneJavaRegistration) {
    XUActivity::OnChangeVisibleState().Subscribe([](bool) {});
    XUActivity::OnChangeVisibleState().Subscribe([](bool) {});
    ASSERT_EQ(Calls("XUActivitySetCallbackChangeVisibleState").size(), 1u);
    auto proxy = Calls("XUActivitySetCallbackChangeVisibleState")[0].args[0];
    EXPECT_EQ(proxy.Kind(), Android::JavaValueKind::Proxy);
    EXPECT_EQ(proxy.AsObject()->ClassName(), "com.xubridge.XUActivity.IXUBridgeCallback");
}

// Registration follows the change from no handlers to one. After the list has emptied, the next
// Subscribe registers again, so the recorded count goes from 1 to 2.
TEST_F(XUActivityTest, SubscribingAgainAfterAllLeftRegistersASecondCallback) {
    XUActivity::VisibleStateHandler first = [](bool) {};
    XUActivity::VisibleStateHandler second = [](bool) {};
    XUActivity::OnChangeVisibleState().Subscribe(first);
    auto token = XUActivity::OnChangeVisibleState().Subscribe(second);
    // A handler can be removed in two ways, by an equal handler or by the token Subscribe
    // returned. Both must report success, otherwise the list would not be empty for the second
    // half of the test.
    EXPECT_TRUE(XUActivity::OnChangeVisibleState().Unsubscribe(first));
    EXPECT_TRUE(XUActivity::OnChangeVisibleState().Unsubscribe(token));
    // Unsubscribing makes no registration call, so the count is still 1 here.
    EXPECT_EQ(Calls("XUActivitySetCallbackChangeVisibleState").size(), 1u);
    XUActivity::OnChangeVisibleState().Subscribe(first);
    EXPECT_EQ(Calls("XUActivitySetCallbackChangeVisibleState").size(), 2u);
}

// The two states take different routes. Hidden is delivered inside the report itself, on the Java
// library thread, so its handlers must not assume the main thread. Visible is queued for the main
// thread.
TEST_F(XUActivityTest, HiddenArrivesAtOnceOnTheJavaThreadAndVisibleAtTheNextTick) {
    Received<bool> received;
    XUActivity::OnChangeVisibleState().Subscribe([&](bool visible) { received.Add(visible); });
    // Visible is reported first and hidden second, yet hidden arrives first. That reversal proves
    // the visible report was deferred and not merely delivered in order.
    XUActivityJava::ReportVisibility(true);
    XUActivityJava::ReportVisibility(false);
    // Both reports have returned: the hidden one is already delivered, the visible one waits for the tick.
    EXPECT_EQ(received.Values(), (std::vector<bool>{false}));
    EXPECT_EQ(received.Threads()[0], Android::JavaLibraryThread::Id());
    // One tick is enough here because the fixture already has a scheduler; the test without one
    // needs two.
    Frame();
    EXPECT_EQ(received.Values(), (std::vector<bool>{false, true}));
    EXPECT_EQ(received.Threads()[1], std::this_thread::get_id());
}

// A queued visible report does not capture the handlers present when it was made. The list is read
// when the tick runs, so the handler that left gets nothing and the one that joined in between
// gets true.
TEST_F(XUActivityTest, VisibleReachesTheHandlersPresentAtTheTick) {
    Received<bool> early, late;
    XUActivity::VisibleStateHandler leaving = [&](bool v) { early.Add(v); };
    XUActivity::OnChangeVisibleState().Subscribe(leaving);
    XUActivityJava::ReportVisibility(true);
    // The list is empty for a moment between these two calls while the report is still queued; the
    // delivery must survive that gap.
    XUActivity::OnChangeVisibleState().Unsubscribe(leaving);
    XUActivity::OnChangeVisibleState().Subscribe([&](bool v) { late.Add(v); });
    Frame();
    EXPECT_TRUE(early.Values().empty());
    EXPECT_EQ(late.Values(), (std::vector<bool>{true}));
}

// The report still succeeds after the last handler has left, so the native side has to cope with
// an empty list and must not queue work for it.
TEST_F(XUActivityTest, ReportsWithoutHandlersDoNothing) {
    XUActivity::VisibleStateHandler handler = [](bool) {};
    XUActivity::OnChangeVisibleState().Subscribe(handler);
    XUActivity::OnChangeVisibleState().Unsubscribe(handler);
    EXPECT_TRUE(XUActivityJava::ReportVisibility(true));
    auto scheduler = Modules::General::Scheduler::Instance();
    // A visible report normally leaves one task for the next tick. Zero pending tasks shows the
    // empty list was noticed at report time and not just at delivery.
    EXPECT_EQ(dynamic_cast<Modules::General::Scheduler&>(*scheduler).PendingTaskCount(), 0u);
}

// Hidden handlers run during the report, so an exception from one could otherwise travel into the
// Java call. It has to end up in the log, and ReportVisibility has to return normally for the
// check to be reached.
TEST_F(XUActivityTest, AThrowingHiddenHandlerIsLoggedOnTheJavaThread) {
    Engine::LogCapture capture;
    XUActivity::OnChangeVisibleState().Subscribe([](bool) { throw Core::InvalidOperationException("no"); });
    XUActivityJava::ReportVisibility(false);
    EXPECT_TRUE(capture.HasContaining(Engine::LogType::Exception, "no"));
}

// Subscribing must be all or nothing: when the Java registration throws, the handler may not stay
// in the list. If it did, the next Subscribe would find a non-empty list and would not register.
TEST_F(XUActivityTest, AJavaErrorWhileRegisteringReachesTheSubscriber) {
    Android::Runtime::ResetForTests();  // the activity class is gone
    EXPECT_THROW(XUActivity::OnChangeVisibleState().Subscribe([](bool) {}), Android::JavaException);
    EXPECT_EQ(XUActivity::OnChangeVisibleState().Count(), 0u);
}

// Slots run positive, negative, neutral as 0, 1, 2. The label of slot n is element n of args[3]
// and its proxy is args[4 + n], so A at slot 0 uses args[4], B at slot 2 uses args[6], and the
// empty slot 1 gives a null in both places.
TEST_F(XUActivityTest, ShowPopupPassesLabelsAndProxiesBySlot) {
    Received<std::string> clicks;
    Button::ButtonIndex positive = Button::ButtonIndex::Positive, neutral = Button::ButtonIndex::Neutral;
    Core::Delegate<void()> cbA = [&] { clicks.Add("A"); };
    Core::Delegate<void()> cbB = [&] { clicks.Add("B"); };
    XUActivity::ShowPopup("T", "M", false, {{"A", cbA, positive}, {"B", cbB, neutral}}, true);

    auto calls = Calls("XUActivityShowPopup");
    ASSERT_EQ(calls.size(), 1u);
    // This refers into the local vector, so calls must stay alive while args is in use.
    const auto& args = calls[0].args;
    ASSERT_EQ(args.size(), 8u);
    EXPECT_EQ(args[0], JavaValue("T"));
    EXPECT_EQ(args[1], JavaValue("M"));
    EXPECT_EQ(args[2], JavaValue(false));
    EXPECT_EQ(args[3], JavaValue(Android::JavaStringArray{"A", std::nullopt, "B"}));
    EXPECT_EQ(args[4].Kind(), Android::JavaValueKind::Proxy);
    EXPECT_TRUE(args[5].IsNull());
    EXPECT_EQ(args[6].Kind(), Android::JavaValueKind::Proxy);
    EXPECT_EQ(args[7], JavaValue(true));

    // The second argument is the slot, not the position in the button list: B was passed as the
    // second button but answers to slot 2. The click runs its callback before returning, on the
    // Java thread and without a tick.
    ASSERT_TRUE(XUActivityJava::ClickButton(0, 2));
    EXPECT_EQ(clicks.Values(), (std::vector<std::string>{"B"}));
    EXPECT_EQ(clicks.Threads()[0], Android::JavaLibraryThread::Id());
    ASSERT_TRUE(XUActivityJava::ClickButton(0, 0));
    EXPECT_EQ(clicks.Values(), (std::vector<std::string>{"B", "A"}));
}

// The label array keeps its length of three with null elements, and the three proxy arguments are
// null too, so the Java method gets the same eight-argument shape as with buttons.
TEST_F(XUActivityTest, ShowPopupWithoutButtonsPassesNullsInEverySlot) {
    XUActivity::ShowPopup("T", "M", true, {}, false);
    // Copied by value, because the vector returned by Calls is a temporary that ends with this
    // statement.
    auto args = Calls("XUActivityShowPopup").at(0).args;
    EXPECT_EQ(args[3], JavaValue(Android::JavaStringArray(3)));
    EXPECT_TRUE(args[4].IsNull());
    EXPECT_TRUE(args[5].IsNull());
    EXPECT_TRUE(args[6].IsNull());
    EXPECT_EQ(args[2], JavaValue(true));
}

// Buttons are placed by slot in list order, so "second" overwrites "first" in slot 1, label and
// proxy together. Index 7 lies outside the three slots and must be dropped without writing past
// them or disturbing the others.
TEST_F(XUActivityTest, ALaterButtonOfTheSameSlotWinsAndUnknownSlotsAreSkipped) {
    Received<std::string> clicks;
    XUActivity::ShowPopup("T", "M", false,
                          {{"first", [&] { clicks.Add("first"); }, Button::ButtonIndex::Negative},
                           {"odd", [&] { clicks.Add("odd"); }, static_cast<Button::ButtonIndex>(7)},
                           {"second", [&] { clicks.Add("second"); }, Button::ButtonIndex::Negative}},
                          false);
    auto args = Calls("XUActivityShowPopup").at(0).args;
    EXPECT_EQ(args[3], JavaValue(Android::JavaStringArray{std::nullopt, "second", std::nullopt}));
    XUActivityJava::ClickButton(0, 1);
    EXPECT_EQ(clicks.Values(), (std::vector<std::string>{"second"}));
}

// A button that exists is told apart from an empty slot by its proxy. A null callback therefore
// still yields one, and clicking it succeeds without running anything.
TEST_F(XUActivityTest, AButtonWithoutCallbackStillGetsAProxyThatDoesNothing) {
    XUActivity::ShowPopup("T", "M", false, {{"OK", nullptr, Button::ButtonIndex::Positive}}, false);
    EXPECT_EQ(Calls("XUActivityShowPopup").at(0).args[4].Kind(), Android::JavaValueKind::Proxy);
    EXPECT_TRUE(XUActivityJava::ClickButton(0, 0));
}

TEST_F(XUActivityTest, TheOtherMembersCallTheirJavaMethods) {
    EXPECT_FALSE(XUActivity::IsNeedUpdate());
    XUActivityJava::SetNeedToUpdate(true);
    EXPECT_TRUE(XUActivity::IsNeedUpdate());
    // The middle text is null on the Java side and must come back as an empty string, while its
    // neighbours keep their own values, which also shows that the three getters are not mixed up.
    XUActivityJava::SetReferrer(true, "scheme", std::nullopt, "text");
    EXPECT_TRUE(XUActivity::IsReferrerInfoValid());
    EXPECT_EQ(XUActivity::ReferrerScheme(), "scheme");
    EXPECT_EQ(XUActivity::ReferrerInfo(), "");
    EXPECT_EQ(XUActivity::ReferrerString(), "text");
    XUActivity::SetDebugEnable(true);
    XUActivity::ShowToast("toast");
    XUActivity::ProcessReferrer();
    EXPECT_EQ(XUActivityJava::DebugEnabled(), true);
    EXPECT_EQ(XUActivityJava::Toasts(), (std::vector<std::optional<std::string>>{"toast"}));
    EXPECT_EQ(XUActivityJava::ProcessReferrerCalls(), 1);
}

// With no scheduler yet, the report on the Java thread has nowhere to queue its delivery. It must
// neither create the scheduler on that thread nor lose the event, so the work is handed over to
// the main thread first.
TEST_F(XUActivityWithoutSchedulerTest, VisibleBeforeAnySchedulerExistsStillReachesTheMainThread) {
    Received<bool> received;
    XUActivity::OnChangeVisibleState().Subscribe([&](bool visible) { received.Add(visible); });
    XUActivityJava::ReportVisibility(true);
    EXPECT_FALSE(Modules::General::Scheduler::InstanceIfExist());  // not made on the Java thread
    // Two ticks are needed: the first creates the scheduler and queues the delivery, the second
    // runs it. Exactly one true must arrive, so the handover may not deliver twice.
    Frame();  // the main thread makes the scheduler and queues the call
    Frame();
    EXPECT_EQ(received.Values(), (std::vector<bool>{true}));
    EXPECT_EQ(received.Threads()[0], std::this_thread::get_id());
}
