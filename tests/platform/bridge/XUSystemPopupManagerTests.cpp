// System popups: nothing before Initialize, the button-less dialog after it, and the callback table.
#include <gtest/gtest.h>

#include "android/java/JavaClass.h"
#include "android/xubridge/XUActivityJava.h"
#include "core/errors/Exception.h"
#include "core/random/Guid.h"
#include "platform/bridge/XUSystemPopupManager.h"
#include "tests/platform/bridge/BridgeFixture.h"

using Android::JavaValue;
using Android::XUBridge::XUActivityJava;

namespace {

// Reads back the dialogs that reached Java, so a test can tell a popup that was really shown from
// a call that merely returned.
class XUSystemPopupManagerTest : public BridgeFixture {
protected:
    static std::vector<Android::JavaCall> Popups() {
        return Android::JavaClassLoader::Lookup(XUActivityJava::ClassName)->Calls("XUActivityShowPopup");
    }
};

}  // namespace

// Each of these members checks for Initialize before doing anything else, so the same exception
// comes out whatever the arguments, and no dialog reaches Java.
TEST_F(XUSystemPopupManagerTest, EveryCheckedMemberFailsBeforeInitialize) {
    // Held as functions so that one loop can check them all; a member that gains the same check
    // can be added as another entry.
    const std::function<void()> members[] = {
        [] { XUSystemPopupManager::ShowPopupWithoutButtons("T", "M"); },
        [] { XUSystemPopupManager::HidePopupWithoutButtons(); },
        [] { XUSystemPopupManager::ShowPopUp("T", "M", "OK", [] {}); },
        [] {
            XUSystemPopupManager::ShowPopUpWithTwoButtons(
                "T", "M", "A", "B", [] {}, [] {}, true, true);
        },
    };
    for (const auto& member : members) {
        try {
            member();
            // Non-fatal, so the loop goes on and reports each member that fails to throw, not just
            // the first.
            ADD_FAILURE() << "no exception";
        } catch (const Core::InvalidOperationException& error) {
            EXPECT_EQ(error.Message(), "XUSystemPopupManager: You need to Initialize() it first!");
        }
    }
    EXPECT_TRUE(Popups().empty());
}

// The dialog carries three null labels and three null proxies, as no slot has a button. The first
// false makes it non-cancelable, so the user gets no way to dismiss it from the dialog itself.
TEST_F(XUSystemPopupManagerTest, ShowPopupWithoutButtonsShowsANonCancelableDialogWithoutButtons) {
    XUSystemPopupManager::Initialize();
    // A second Initialize must be harmless and must not lead to a second dialog.
    XUSystemPopupManager::Initialize();
    XUSystemPopupManager::ShowPopupWithoutButtons("Title", "Message");
    auto calls = Popups();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, (Android::JavaArgs{"Title", "Message", false, Android::JavaStringArray(3), JavaValue(),
                                                JavaValue(), JavaValue(), false}));
}

// Each text is replaced separately: a missing title leaves the message alone and the other way
// round. Java receives an empty string, not null.
TEST_F(XUSystemPopupManagerTest, MissingTextsBecomeEmpty) {
    XUSystemPopupManager::Initialize();
    XUSystemPopupManager::ShowPopupWithoutButtons(std::nullopt, "M");
    XUSystemPopupManager::ShowPopupWithoutButtons("T", std::nullopt);
    auto calls = Popups();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args[0], JavaValue(""));
    EXPECT_EQ(calls[0].args[1], JavaValue("M"));
    EXPECT_EQ(calls[1].args[0], JavaValue("T"));
    EXPECT_EQ(calls[1].args[1], JavaValue(""));
}

// After Initialize these members pass the check but stop there: no dialog is shown, and the
// callbacks are neither called at once nor later.
TEST_F(XUSystemPopupManagerTest, DialogsWithButtonsShowNothingAndCallNothing) {
    XUSystemPopupManager::Initialize();
    int calls = 0;
    XUSystemPopupManager::ShowPopUp("T", "M", "OK", [&] { ++calls; });
    XUSystemPopupManager::ShowPopUpWithTwoButtons(
        "T", "M", "A", "B", [&] { ++calls; }, [&] { ++calls; }, false, true);
    XUSystemPopupManager::HidePopupWithoutButtons();
    // Runs a tick before counting, so a callback queued for the next frame would be noticed too.
    Frame();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Popups().empty());
}

// CheckCallback stores a callback and hands out an id, which PopUpManagerCallback later uses to
// find it. An entry is removed when it runs, so a repeated id does nothing. None of this needs
// Initialize.
TEST_F(XUSystemPopupManagerTest, StoredCallbacksRunOnceByTheirId) {
    int calls = 0;
    // A null callback gets the empty id and no table entry, which is why the count below is 2 and
    // not 3.
    EXPECT_EQ(XUSystemPopupManager::CheckCallback(nullptr), "");
    std::string id = XUSystemPopupManager::CheckCallback([&] { ++calls; });
    // The usual Guid text has 32 digits and 4 hyphens, 36 characters in all.
    EXPECT_EQ(id.size(), 36u);
    Core::Guid parsed;
    EXPECT_TRUE(Core::Guid::TryParse(id, parsed));
    EXPECT_NE(XUSystemPopupManager::CheckCallback([] {}), id);
    EXPECT_EQ(XUSystemPopupManager::StoredCallbackCount(), 2u);

    // The empty id stands for "no callback", so it must be ignored just like an unknown one and
    // must leave both entries in place.
    XUSystemPopupManager::PopUpManagerCallback("");
    XUSystemPopupManager::PopUpManagerCallback("unknown");
    EXPECT_EQ(calls, 0);
    XUSystemPopupManager::PopUpManagerCallback(id);
    XUSystemPopupManager::PopUpManagerCallback(id);
    EXPECT_EQ(calls, 1);
    // Two entries less the one that ran leaves 1: the second callback was never called and stays
    // stored.
    EXPECT_EQ(XUSystemPopupManager::StoredCallbackCount(), 1u);
}
