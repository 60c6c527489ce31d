// The update prompt against a loopback store page: which dialog shows for which versions, what its buttons do,
// the soft prompt's cooldown, and every failure letting start-up go on.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "android/java/JavaClass.h"
#include "android/xubridge/XUActivityJava.h"
#include "core/errors/Exception.h"
#include "engine/loop/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/helpers/TargetSettings.h"
#include "framework/ioc/Services.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "platform/device/InAppUpdateChecker.h"
#include "telemetry/abtest/IAbTestService.h"
#include "tests/platform/device/DeviceFixture.h"
#include "tests/support/ScriptedHttpServer.h"
#include "tests/telemetry/abtest/StubAbTestService.h"

using Android::XUBridge::XUActivityJava;
using Modules::General::InAppUpdateAbTestData;
using Modules::General::InAppUpdateChecker;
using TestSupport::ScriptedAnswer;

namespace InAppUpdateCheckerTests {

// The A/B service as the start-up finds it: ready with a record, or failing as a service that is not ready.
class ScriptedAbTestService : public AbTestTests::StubAbTestService {
public:
    // The requested type is ignored. A null record plays the service that is not ready, so a test
    // switches between failing and answering just by assigning the field.
    Core::Object GetTestData(const Core::Type*) override {
        if (!record) throw Core::InvalidOperationException("The service is not ready.");
        return Core::Object::From(record);
    }
    std::shared_ptr<InAppUpdateAbTestData> record;
};

BREWDOCK_CLASS(ScriptedAbTestService, "InAppUpdateCheckerTests", "ScriptedAbTestService") {
    type.Implements<Modules::General::Abstraction::IAbTestService>();
}

}  // namespace InAppUpdateCheckerTests

using InAppUpdateCheckerTests::ScriptedAbTestService;

namespace {

// The version sits in three opening brackets, quotes and two closing ones, which is the shape the
// checker searches for. The ["x"] entry before it has the wrong shape and content, so the search
// has to pass over it.
std::string StorePage(const std::string& version) {
    return "<html><script>AF_initDataCallback({data:[[\"x\"],[[[\"" + version + "\"]],\"2024\"]]});</script></html>";
}

// A test scripts the store page and the A/B record with Configure, runs Check, then reads the
// outcome from two places: the dialogs the Java activity holds and the completions counter. A
// dialog with no completion means start-up is held; one completion with no dialog means it went
// on.
class InAppUpdateCheckerTest : public DeviceFixture {
public:
    // The installed version 1.2.3 is the baseline that the store and forced versions in the tests
    // are compared with. The store host is the loopback server's own address, so page requests and
    // opened store links both carry it.
    void SetUp() override {
        DeviceFixture::SetUp();
        Settings()->StoreHost = server.Url("");
        auto target = Modules::General::TargetSettings::Instance();
        target->androidSettings.applicationIdentifier = "com.company.game";
        target->androidSettings.versionName = "1.2.3";
    }
    // The record goes to the checker the fixture holds at this moment, so a test that replaces the
    // checker must do so before calling this. Passing nullopt for the forced version leaves just
    // the soft switch to decide.
    void Configure(const std::string& store, std::optional<std::string> forced, bool softEnabled) {
        server.SetFallback(ScriptedAnswer::Status(200, StorePage(store)));
        auto data = std::make_shared<InAppUpdateAbTestData>();
        data->ForcedUpdateVersion = std::move(forced);
        data->IsSoftUpdateEnabled = softEnabled;
        checker->SetAbTestData(data);
    }
    // Runs the check until start-up may go on or the store page has been read and a dialog had its chance.
    void Check() {
        // The callback's argument is expected to be true whenever it runs. A held start-up is
        // expressed by not calling back at all, not by passing false.
        checker->CheckForUpdates([this](bool mayGoOn) {
            EXPECT_TRUE(mayGoOn);
            ++completions;
        });
        // Either condition ends the wait, because a held start-up would not complete by itself.
        // The dialog list covers everything shown since the last reset, so a loop over cases must
        // reset the activity first, or an older dialog would end the wait at once.
        DriveUntil([&] { return completions > 0 || !XUActivityJava::Popups().empty(); });
        Settle();
    }
    // A failed ASSERT here leaves this helper and not the calling test, so the test carries on to
    // its own expectations after a click that found no button.
    void Click(size_t popup, XUAndroidButtonOnPopup::ButtonIndex slot) {
        ASSERT_TRUE(XUActivityJava::ClickButton(popup, static_cast<size_t>(slot)));
        Frame();  // the click is handled at the scheduler's next tick
    }
    // Writes the date under the checker's own key and relative to the current time, so a case can
    // be given as an age instead of a fixed date.
    static void SetLastSoftPrompt(Core::TimeSpan ago) {
        Modules::General::CustomPlayerPrefs::SetDateTime(InAppUpdateChecker::LastSoftUpdateDateKey,
                                                         Core::DateTime::Now() - ago);
    }

    // Declared before the checker, so the server is destroyed after the fixture has let go of its
    // checker.
    TestSupport::ScriptedHttpServer server;
    std::shared_ptr<InAppUpdateChecker> checker = std::make_shared<InAppUpdateChecker>();
    // A counter and not a flag, so that a second completion shows up as 2.
    int completions = 0;
};

using Slot = XUAndroidButtonOnPopup::ButtonIndex;

}  // namespace

TEST(InAppUpdateCheckerVersion, TheFirstBracketedThreePartVersionOfThePageIsFound) {
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {R"(junk [[["2.5.10"]] junk)", "2.5.10"},
        {R"([[["1.3.0"]])", "1.3.0"},
        {R"([[[["1.2.3"]]])", "1.2.3"},
        {R"([[["x"]] then [[["4.5.6"]] and [[["7.8.9"]])", "4.5.6"},
        {R"([[["1.2"]])", std::nullopt},
        {R"([[["1.2.3.4"]])", std::nullopt},
        {R"([[["1234.5.6"]])", std::nullopt},
        {R"([["1.2.3"]])", std::nullopt},
        {R"([[[ "1.2.3"]])", std::nullopt},
        {R"([[["1.2.3"])", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [page, version] : cases) {
        SCOPED_TRACE(page);
        EXPECT_EQ(InAppUpdateChecker::GetVersion(page), version);
    }
    EXPECT_EQ(InAppUpdateChecker::VersionSearchPattern(), R"(\[\[\["\d{1,3}\.\d{1,3}\.\d{1,3}"\]\])");
}

// Installed 1.2.3, store 1.3.0, forced 1.3.0: the forced version is newer than the installed one
// and the store already has it, so the dialog is due even with soft updates off.
TEST_F(InAppUpdateCheckerTest, AForcedUpdateHoldsStartUpAndUpdateNowOpensTheStoreAndShowsTheDialogAgain) {
    Configure("1.3.0", "1.3.0", false);
    Check();
    ASSERT_EQ(server.RequestCount(), 1u);
    // The page is requested in English through hl=en, while the link opened for the player further
    // down carries just the id.
    EXPECT_EQ(server.Requests()[0].path, "/store/apps/details");
    EXPECT_EQ(server.Requests()[0].query, "id=com.company.game&hl=en");

    auto popups = XUActivityJava::Popups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].title, "Update your app");
    EXPECT_EQ(popups[0].message, "Please update your app to enjoy latest features!");
    EXPECT_FALSE(popups[0].isCancelable);
    EXPECT_TRUE(popups[0].isBoldAcceptButton);
    // Only the first label is set, and the dialog cannot be cancelled either, so the player is
    // offered no way to put the update off.
    EXPECT_EQ(popups[0].labels, (Android::JavaStringArray{"Update now", std::nullopt, std::nullopt}));
    EXPECT_TRUE(checker->isForcedUpdate());
    EXPECT_EQ(completions, 0);

    Click(0, Slot::Positive);
    EXPECT_EQ(Engine::Application::openedUrls(),
              (std::vector<std::string>{server.Url("/store/apps/details?id=com.company.game")}));
    // The list keeps the dialog that was answered, so 2 means it was shown once more. A player who
    // comes back from the store without updating meets it again.
    EXPECT_EQ(XUActivityJava::Popups().size(), 2u);
    Settle();
    EXPECT_EQ(completions, 0) << "start-up never goes on";
    // A forced prompt stores no date, so it does not start the soft prompt's cooldown.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("lastSoftUpdateDate"));
}

// The store's 1.2.9 is newer than the installed 1.2.3 but below the forced 1.3.0. Holding start-up
// here would demand a version the player cannot get yet, and with soft updates off nothing else is
// due.
TEST_F(InAppUpdateCheckerTest, AForcedVersionTheStoreDoesNotOfferYetIsNoForcedUpdate) {
    Configure("1.2.9", "1.3.0", false);
    Check();
    EXPECT_TRUE(XUActivityJava::Popups().empty());
    EXPECT_EQ(completions, 1);
}

// The versions are those of the case before, with the soft switch on. A forced version that is not
// yet available does not block the soft prompt, for which 1.2.9 over 1.2.3 is enough.
TEST_F(InAppUpdateCheckerTest, ASoftUpdateHoldsStartUpUntilRemindLater) {
    Configure("1.2.9", "1.3.0", true);
    Check();
    auto popups = XUActivityJava::Popups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].labels, (Android::JavaStringArray{"Update now", std::nullopt, "Remind later"}));
    EXPECT_FALSE(checker->isForcedUpdate());
    EXPECT_EQ(completions, 0);
    // The date is stored when the dialog is shown, before any button is pressed, so the cooldown
    // runs even if the player never answers.
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("lastSoftUpdateDate"));

    // The button is clicked directly, not through Click, because that helper runs a frame at once
    // and would hide the moment between the Java click and its handling.
    ASSERT_TRUE(XUActivityJava::ClickButton(0, static_cast<size_t>(Slot::Neutral)));
    EXPECT_EQ(completions, 0) << "the Java thread hands the click to the main thread";
    Frame();
    EXPECT_EQ(completions, 1);
    // Clicking the same dialog again checks that a repeated click does not call the completion a
    // second time.
    Click(0, Slot::Neutral);
    EXPECT_EQ(completions, 1) << "start-up goes on once";
}

TEST_F(InAppUpdateCheckerTest, SoftUpdateNowOpensTheStoreAndShowsTheDialogAgainWithANewDate) {
    Configure("1.3.0", std::nullopt, true);
    Check();
    ASSERT_EQ(XUActivityJava::Popups().size(), 1u);
    const std::string firstShown = Engine::PlayerPrefs::GetString("lastSoftUpdateDate");
    // Moving the clock by a minute makes the second stored date differ from the first. That minute
    // is far short of the seven days, yet the dialog returns, so showing it again after "Update
    // now" does not go through the cooldown.
    clock->AdvanceMilliseconds(60000);
    Click(0, Slot::Positive);
    EXPECT_EQ(Engine::Application::openedUrls().size(), 1u);
    EXPECT_EQ(XUActivityJava::Popups().size(), 2u);
    EXPECT_NE(Engine::PlayerPrefs::GetString("lastSoftUpdateDate"), firstShown);
    EXPECT_EQ(completions, 0);
}

TEST_F(InAppUpdateCheckerTest, TheSoftPromptWaitsSevenWholeDays) {
    struct Case {
        Core::TimeSpan ago;
        bool shown;
    };
    // One hour short of seven days still keeps the prompt back, while exactly seven days is
    // enough: the limit itself counts as elapsed.
    const Case cases[] = {
        {Core::TimeSpan(6, 23, 0, 0), false},
        {Core::TimeSpan(7, 0, 0, 0), true},
        {Core::TimeSpan(30, 0, 0, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ago.Ticks());
        // The reset clears the dialogs of the previous case and Define puts the activity class
        // back for the next one. The new checker has to exist before Configure, which hands its
        // record to the current checker.
        XUActivity::ResetForTests();
        XUActivityJava::Define();
        completions = 0;
        checker = std::make_shared<InAppUpdateChecker>();
        Configure("1.3.0", std::nullopt, true);
        // Overwrites the date that a shown prompt has just stored; without it the 30-day case
        // would find the date left by the seven-day case and stay silent.
        SetLastSoftPrompt(c.ago);
        Check();
        EXPECT_EQ(XUActivityJava::Popups().size(), c.shown ? 1u : 0u);
        EXPECT_EQ(completions, c.shown ? 0 : 1);
    }
}

TEST_F(InAppUpdateCheckerTest, NoPromptWhenNothingNewerIsOffered) {
    struct Case {
        std::string page;
        std::optional<std::string> forced;
    };
    // In the third row the forced 9.9.9 is far above the installed version, but without a store
    // version there is nothing to offer. In the last row 1.3 would be newer than 1.2.3, yet two
    // parts do not match the pattern.
    const Case cases[] = {
        {StorePage("1.2.3"), "1.2.3"},              // the installed version is the store's
        {StorePage("1.2.0"), std::nullopt},         // the store is behind
        {"<html>no version here</html>", "9.9.9"},  // no store version: neither kind is due
        {R"([[["1.3"]])", "1.3.0"},                 // the store's version is not three parts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        XUActivity::ResetForTests();
        XUActivityJava::Define();
        completions = 0;
        checker = std::make_shared<InAppUpdateChecker>();
        // The page is set directly because Configure would wrap the text in a well-formed store
        // page, and two of the rows need one without a usable version.
        server.SetFallback(ScriptedAnswer::Status(200, c.page));
        auto data = std::make_shared<InAppUpdateAbTestData>();
        // The soft switch is on in each row, so a missing dialog comes from the versions and not
        // from a disabled prompt.
        data->IsSoftUpdateEnabled = true;
        data->ForcedUpdateVersion = c.forced;
        checker->SetAbTestData(data);
        Check();
        EXPECT_TRUE(XUActivityJava::Popups().empty());
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(InAppUpdateCheckerTest, FailuresLetStartUpGoOn) {
    struct Case {
        const char* why;
        std::function<void(InAppUpdateCheckerTest&)> arrange;
        const char* logged;  // part of an engine-log warning, or nullptr
    };
    // Each row breaks one thing in a set-up that would otherwise show a forced dialog, so a
    // completion shows that the failure was met and let through. The 404 row still carries a valid
    // 1.3.0 in its body, which means the status alone must be enough to reject the page.
    const Case cases[] = {
        {"an installed version that does not parse",
         [](auto&) { Modules::General::TargetSettings::Instance()->androidSettings.versionName = "1.2.3-beta"; },
         "The installed version \"1.2.3-beta\" is not a version"},
        {"a forced version that does not parse", [](auto& t) { t.Configure("1.3.0", "one.three", false); },
         "The forced version \"one.three\""},
        {"an empty store host", [](auto&) { Settings()->StoreHost = ""; }, "DeviceServicesSettings.StoreHost is empty"},
        {"a store page that is an error",
         [](auto& t) { t.server.SetFallback(ScriptedAnswer::Status(404, StorePage("1.3.0"))); }, nullptr},
        {"no store at all", [](auto&) { Settings()->StoreHost = "http://127.0.0.1:1"; }, nullptr},
        {"a dialog that cannot be shown",
         [](auto& t) {
             t.Configure("1.3.0", "1.3.0", false);
             Android::JavaClassLoader::DefineClass(XUActivityJava::ClassName);  // the activity without methods
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        log.Clear();
        completions = 0;
        XUActivity::ResetForTests();
        XUActivityJava::Define();
        checker = std::make_shared<InAppUpdateChecker>();
        // The version and the store host live in shared settings, not in the checker, so what an
        // earlier row changed must be put back here.
        Modules::General::TargetSettings::Instance()->androidSettings.versionName = "1.2.3";
        Settings()->StoreHost = server.Url("");
        Configure("1.3.0", "1.3.0", false);
        // Runs after the working set-up so that the row's change wins; a row may also call
        // Configure again to replace the record.
        c.arrange(*this);
        Check();
        EXPECT_EQ(completions, 1);
        // Rows with nullptr leave open what is logged and check just that start-up went on.
        if (c.logged) {
            EXPECT_TRUE(log.HasContaining(Engine::LogType::Warning, c.logged));
        }
    }
}

TEST_F(InAppUpdateCheckerTest, WithoutInternetStartUpGoesOnAtOnceWithoutAsking) {
    Configure("1.3.0", "1.3.0", true);
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    checker->CheckForUpdates([this](bool) { ++completions; });
    // No frame has run yet, so the completion comes from inside the call itself. The wait that
    // follows gives a late request the chance to appear before the count is checked.
    EXPECT_EQ(completions, 1);
    Settle();
    EXPECT_EQ(server.RequestCount(), 0u);
}

// An unreadable date is treated like no earlier prompt, so a damaged preference costs one extra
// dialog and does not silence the prompt for good.
TEST_F(InAppUpdateCheckerTest, AStoredPromptDateThatDoesNotReadCountsAsNone) {
    Configure("1.3.0", std::nullopt, true);
    Engine::PlayerPrefs::SetString("lastSoftUpdateDate", "yesterday");
    Check();
    EXPECT_EQ(XUActivityJava::Popups().size(), 1u);
    EXPECT_TRUE(log.HasContaining(Engine::LogType::Warning, "\"lastSoftUpdateDate\" is not a date-time"));
}

TEST_F(InAppUpdateCheckerTest, StartUpTakesTheSwitchesFromTheAbServiceOrItsDefaults) {
    server.SetFallback(ScriptedAnswer::Status(200, StorePage("1.3.0")));
    auto abTests = std::make_shared<ScriptedAbTestService>();
    // The test keeps its own pointer to the registered instance, which lets it change the record
    // between runs without registering again.
    Modules::General::Services::CreateServiceSingleton<Modules::General::Abstraction::IAbTestService,
                                                       ScriptedAbTestService>(abTests);
    int errors = 0;
    // Goes through the service start-up and sets no record by hand, so the switches must come from
    // the A/B service. Each run needs a new checker so that nothing read in the earlier run is
    // kept.
    auto run = [&] {
        completions = 0;
        checker = std::make_shared<InAppUpdateChecker>();
        checker->InitializeService(
            nullptr, [&] { ++completions; }, [&](auto*, auto) { ++errors; });
        DriveUntil([&] { return completions > 0 || !XUActivityJava::Popups().empty(); });
        Settle();
    };

    // The store offers 1.3.0 over 1.2.3, so the silence is due to the default switches and not to
    // the versions.
    run();  // the service is not ready: the default record, so no update is due
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(log.HasContaining(Engine::LogType::Warning, "The service is not ready."));

    abTests->record = std::make_shared<InAppUpdateAbTestData>();
    abTests->record->ForcedUpdateVersion = "1.3.0";
    run();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(XUActivityJava::Popups().size(), 1u);
    // Covers both runs: even the service's exception ends as a warning and a completion, not as a
    // start-up error.
    EXPECT_EQ(errors, 0);
}
