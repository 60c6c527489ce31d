// Saved games: initialising through sign-in, the cloud calls behind the permissions, the two replies on the
// Java thread, typed reads of what a load delivered, and a save that survives a restart.
#include <gtest/gtest.h>

#include <atomic>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "platform/gpgs/SavedGamesGpgs.h"
#include "tests/platform/gpgs/GpgsFixture.h"

using namespace Modules::Gpgs;

namespace {

// Checks SavedGamesGpgs, which keeps progress values in a map and exchanges the whole map with a
// cloud copy through Java. Initialize signs the player in if necessary and registers the reply
// callbacks; saves, loads and deletions reach Java only after that and with permissions 1 and 2
// granted. Setters and getters work on the map at once, whereas a load reply replaces it on the
// Java thread and raises OnProgressLoad. Tests set Java's answers first, act, call WaitForReplies
// where a reply is due, and read the device's journal to see which calls were made.
class SavedGamesGpgsTest : public GpgsFixture {
protected:
    // A store over a signed-in player holding both permissions, with its replies registered.
    std::shared_ptr<SavedGamesGpgs> ReadyStore() {
        // Has to precede Initialize: with a player already signed in, the callbacks are registered
        // within the call and no wait is needed.
        LocalUserJava::SetSignedIn(true);
        SocialJava::SetPermission(1, true);
        SocialJava::SetPermission(2, true);
        auto store = std::make_shared<SavedGamesGpgs>(MakeFacade());
        store->Initialize();
        // Drops the calls made by initialising, so a test's journal starts with its own.
        Device::ClearJournal();
        return store;
    }
    // Delivers a load reply with this text and waits until it was handled.
    static void LoadReply(const std::string& text) {
        // A fatal failure leaves only this helper, not the calling test, which goes on to its own
        // checks.
        ASSERT_TRUE(SavedGamesJava::PostLoadReply(text));
        WaitForReplies();
    }
    static std::vector<std::string> SavedGamesCalls() {
        std::vector<std::string> calls;
        for (const auto& name : Device::Journal()) {
            // Finding the prefix at position 0 means that the name starts with it; calls to the
            // other classes, such as those for signing in, are left out.
            if (name.rfind("XUSavedGamesGPGS", 0) == 0) calls.push_back(name);
        }
        return calls;
    }
};

}  // namespace

TEST_F(SavedGamesGpgsTest, InitialisingWithoutASignedInPlayerSignsInThenInitialisesAgain) {
    auto store = std::make_shared<SavedGamesGpgs>(MakeFacade());
    store->Initialize();
    WaitForReplies();
    // Initialising runs twice. The first pass finds nobody signed in and starts the sign-in; the
    // second, started by its success, finds the player and only then registers the callbacks.
    EXPECT_EQ(Device::Journal(),
              (std::vector<std::string>{"XUSavedGamesGPGSInit", "XULocalUserGPGSIsAuthenticated",
                                        "XULocalUserGPGSAuthenticate", "XULocalUserGPGSGetCurrentPlayerJSON",
                                        "XUSavedGamesGPGSInit", "XULocalUserGPGSIsAuthenticated",
                                        "XUSavedGamesGPGSSetCallbacks"}));
    EXPECT_NE(SavedGamesJava::LoadCallback(), nullptr);
    Device::ClearJournal();
    store->Initialize();
    EXPECT_TRUE(Device::Journal().empty()) << "a second Initialize calls nothing";
}

TEST_F(SavedGamesGpgsTest, AFailedSignInLeavesTheStoreUninitialised) {
    // Both permissions are granted below, so the failed sign-in is the only reason for the store
    // to stay unauthenticated.
    LocalUserJava::SetSignInResult(false);
    SocialJava::SetPermission(1, true);
    SocialJava::SetPermission(2, true);
    auto store = std::make_shared<SavedGamesGpgs>(MakeFacade());
    store->Initialize();
    WaitForReplies();
    // A single Init and no callbacks: a failed sign-in must not start another pass, which could
    // repeat without end.
    EXPECT_EQ(SavedGamesCalls(), (std::vector<std::string>{"XUSavedGamesGPGSInit"}));
    EXPECT_FALSE(store->IsAuthenticated());
}

TEST_F(SavedGamesGpgsTest, AuthenticationNeedsInitialisingAndBothPermissions) {
    struct Case {
        bool appFolder, games;
        bool authenticated;
    };
    for (const Case& c :
         {Case{false, false, false}, Case{true, false, false}, Case{false, true, false}, Case{true, true, true}}) {
        auto store = ReadyStore();
        // Set after ReadyStore, which grants both permissions. The result still follows the case,
        // so permissions are looked up when asked and not remembered from Initialize.
        SocialJava::SetPermission(1, c.appFolder);
        SocialJava::SetPermission(2, c.games);
        EXPECT_EQ(store->IsAuthenticated(), c.authenticated) << c.appFolder << c.games;
    }
    SocialJava::SetPermission(1, true);
    // Both permissions are granted at this point, so only the missing Initialize can make this
    // false.
    EXPECT_FALSE(SavedGamesGpgs(MakeFacade()).IsAuthenticated()) << "not initialised";
}

TEST_F(SavedGamesGpgsTest, WithoutAuthenticationSettersChangeTheMapAndNothingIsSent) {
    LocalUserJava::SetSignedIn(true);
    auto store = std::make_shared<SavedGamesGpgs>(MakeFacade());
    store->Initialize();  // no permissions yet
    Device::ClearJournal();
    // The last argument asks for an immediate save. Without permissions that save is dropped
    // without an error, yet the value stays in the map and can be read below.
    store->SetBool("music", true, true);
    store->Save();
    store->LoadGameProgress();
    store->DeleteGameProgress();
    EXPECT_TRUE(store->GetBool("music"));
    EXPECT_TRUE(SavedGamesCalls().empty());
}

TEST_F(SavedGamesGpgsTest, DeletingSavesOnlyWhenSomethingWasRemoved) {
    auto store = ReadyStore();
    store->DeleteKey("missing");
    store->DeleteAll();
    EXPECT_TRUE(SavedGamesCalls().empty());
    store->SetInt("k", 1);
    EXPECT_TRUE(SavedGamesCalls().empty()) << "no immediate save asked";
    // Removing an existing key saves without being asked, unlike a setter, which needs its flag.
    store->DeleteKey("k");
    EXPECT_EQ(SavedGamesCalls(), (std::vector<std::string>{"XUSavedGamesGPGSSaveGameProgress"}));
    // A save sends the whole map, so removing the only key stores an empty object and leaves no
    // trace of the key.
    EXPECT_EQ(SavedGamesJava::StoredText(), "{}");
    store->SetInt("k", 1);
    store->DeleteAll();
    // One save from DeleteKey and one from DeleteAll; the SetInt between them adds none.
    EXPECT_EQ(SavedGamesCalls().size(), 2u);
    EXPECT_FALSE(store->HasKey("k"));
}

TEST_F(SavedGamesGpgsTest, AnIntegerReadsBackAsEveryNumberAndAsText) {
    auto store = ReadyStore();
    store->SetInt("k", 5);
    EXPECT_EQ(store->GetInt("k"), 5);
    EXPECT_EQ(store->GetFloat("k"), 5.0f);
    EXPECT_EQ(store->GetDouble("k"), 5.0);
    EXPECT_TRUE(store->GetBool("k"));
    // Reading does not change the stored value: it is still the int, converted anew by each
    // getter.
    EXPECT_EQ(store->GetString("k"), "5");
}

TEST_F(SavedGamesGpgsTest, AMissingKeyGivesThePassedDefault) {
    auto store = ReadyStore();
    // Each default differs from the empty value of its type, so a getter that ignored it would be
    // noticed.
    EXPECT_TRUE(store->GetBool("none", true));
    EXPECT_EQ(store->GetFloat("none", 1.5f), 1.5f);
    EXPECT_EQ(store->GetDouble("none", 2.5), 2.5);
    EXPECT_EQ(store->GetInt("none", 7), 7);
    EXPECT_EQ(store->GetDateTime("none", Core::DateTime(2024, 5, 1)), Core::DateTime(2024, 5, 1));
    EXPECT_EQ(store->GetString("none", "d"), "d");
    EXPECT_EQ(store->GetString("none"), std::nullopt);
}

TEST_F(SavedGamesGpgsTest, LoadedValuesReadAsTheReaderMadeThem) {
    auto store = ReadyStore();
    LoadReply(R"({"big":3000000000,"h":2.5,"s":"x","n":null,"o":{"a":1}})");
    EXPECT_EQ(store->GetDouble("big"), 3e9);
    // Caught by hand so that the message can be checked too; FAIL covers the case where nothing is
    // thrown.
    try {
        store->GetInt("big");
        FAIL() << "no overflow";
    } catch (const Core::OverflowException& error) {
        EXPECT_EQ(error.Message(), "Value was either too large or too small for an Int32.");
    }
    // 2.5 lies halfway and goes to the even neighbour, 2.
    EXPECT_EQ(store->GetInt("h"), 2);
    EXPECT_EQ(store->GetInt("s", -1), -1);
    EXPECT_EQ(store->GetString("s"), "x");
    EXPECT_EQ(store->GetString("n", "d"), "d");
    EXPECT_EQ(store->GetString("o", "d"), "d");
    // A stored null counts as a key although GetString gives the default for it, so HasKey is how
    // to tell it from a missing one.
    EXPECT_TRUE(store->HasKey("n"));
}

TEST_F(SavedGamesGpgsTest, RepliesWithoutAProgressObjectEmptyTheMapAndReportFalse) {
    // Empty text, null, broken JSON and valid JSON that is not an object must all end the same
    // way.
    for (const char* reply : {"", "null", "{oops", "[1,2]", "42"}) {
        SCOPED_TRACE(reply);
        auto store = ReadyStore();
        // Fills the map first, so that the checks below show the bad reply clearing it.
        LoadReply(R"({"k":1})");
        ASSERT_TRUE(store->IsLoaded());
        Received<bool> raised;
        // Subscribed only after the good reply, so the single false belongs to the bad one.
        store->OnProgressLoad().Subscribe([&](bool loaded) { raised.Add(loaded); });
        Engine::LogCapture log;
        LoadReply(reply);
        EXPECT_EQ(raised.Values(), (std::vector<bool>{false}));
        // Subscribers run on the Java thread and have to guard whatever they share with the main
        // thread.
        EXPECT_EQ(raised.Threads()[0], Android::JavaLibraryThread::Id());
        EXPECT_FALSE(store->HasKey("k"));
        EXPECT_FALSE(store->IsLoaded());
        EXPECT_TRUE(log.Entries(Engine::LogType::Exception).empty()) << "nothing escapes on the Java thread";
    }
}

TEST_F(SavedGamesGpgsTest, ALoadReportsTrueBeforeItCountsAsLoaded) {
    auto store = ReadyStore();
    store->SetInt("local", 1);
    // -1 stands for a handler that never ran, which would otherwise look like the expected 0.
    std::atomic<int> loadedDuringRaise{-1};
    store->OnProgressLoad().Subscribe([&](bool loaded) {
        EXPECT_TRUE(loaded);
        // Asking the store from inside its own event works only if the event is raised without
        // holding a non-recursive lock that IsLoaded also takes.
        loadedDuringRaise = store->IsLoaded();
    });
    LoadReply(R"({"cloud":2})");
    // IsLoaded is still false while the event runs, so a handler must go by the argument it is
    // given.
    EXPECT_EQ(loadedDuringRaise.load(), 0);
    EXPECT_TRUE(store->IsLoaded());
    EXPECT_FALSE(store->HasKey("local")) << "the load replaces the whole map";
    EXPECT_EQ(store->GetInt("cloud"), 2);
}

TEST_F(SavedGamesGpgsTest, AFailedSaveReloadsTheCloudCopyAndReportsFalse) {
    auto store = ReadyStore();
    // This is the reply to the load that the store itself starts after the failed save; the
    // LoadReply below is delivered directly.
    SavedGamesJava::SetLoadReply(R"({"cloud":1})");
    SavedGamesJava::SetSaveResult(false);
    LoadReply(R"({"k":1})");
    Received<bool> saved;
    store->OnProgressSaved().Subscribe([&](bool ok) { saved.Add(ok); });
    store->SetInt("k", 2, true);
    WaitForReplies();
    EXPECT_EQ(saved.Values(), (std::vector<bool>{false}));
    EXPECT_EQ(SavedGamesCalls(),
              (std::vector<std::string>{"XUSavedGamesGPGSSaveGameProgress", "XUSavedGamesGPGSLoadGameProgress"}));
    EXPECT_EQ(store->GetInt("cloud"), 1);
    // The reload replaces the map, so the 2 that could not be saved is lost, and so is the 1 it
    // replaced.
    EXPECT_FALSE(store->HasKey("k"));
}

TEST_F(SavedGamesGpgsTest, ValuesAreSavedInTheStoredFormat) {
    auto store = ReadyStore();
    store->SetBool("b", true);
    store->SetInt("i", 5);
    // Must be written as 0.1, the shortest text for the float, and not with the extra digits it
    // gains when widened to a double.
    store->SetFloat("f", 0.1f);
    // The ".0" has to stay in the text, as a load would otherwise read the value back as an
    // integer.
    store->SetDouble("d", 5.0);
    store->SetDateTime("t", Core::DateTime(2024, 3, 5, 12, 0, 0, 500, Core::DateTimeKind::Utc));
    // Without a kind the text gets no Z, so a load does not mistake the time for UTC.
    store->SetDateTime("u", Core::DateTime(2024, 3, 5, 12, 0, 0));
    store->SetString("s", "x");
    store->SetString("none", std::nullopt);
    store->SetInt("i", 6);  // keeps its place
    store->Save();
    EXPECT_EQ(SavedGamesJava::StoredText(),
              R"({"b":true,"i":6,"f":0.1,"d":5.0,"t":"2024-03-05T12:00:00.5Z","u":"2024-03-05T12:00:00",)"
              R"("s":"x","none":null})");
}

TEST_F(SavedGamesGpgsTest, ASaveSurvivesARestartAndLoadsBack) {
    const Core::DateTime served(2024, 3, 5, 12, 0, 0, 500, Core::DateTimeKind::Utc);
    {
        // The block destroys the first store before the runtime under it is reset.
        auto store = ReadyStore();
        store->SetInt("level", 12);
        store->SetFloat("tip", 0.1f);
        store->SetDateTime("served", served);
        // Only the last setter asks for a save, and it carries the three values set before it as
        // well.
        store->SetString("name", "Bea", true);
        WaitForReplies();
    }
    // Replaces the Java side and then the module's statics, as a new process would. The persistent
    // data path is left alone, so only what was written there can come back.
    Android::Runtime::ResetForTests();
    Android::Runtime::Install();
    ResetGpgs();

    // The new Java side knows neither the sign-in nor the permissions, so both are granted again.
    auto store = ReadyStore();
    Received<bool> raised;
    store->OnProgressLoad().Subscribe([&](bool loaded) { raised.Add(loaded); });
    store->LoadGameProgress();
    WaitForReplies();
    EXPECT_EQ(raised.Values(), (std::vector<bool>{true}));
    EXPECT_EQ(store->GetInt("level"), 12);
    EXPECT_EQ(store->GetFloat("tip"), 0.1f);
    EXPECT_EQ(store->GetDateTime("served"), served);
    EXPECT_EQ(store->GetDateTime("served").Kind(), Core::DateTimeKind::Utc);
    EXPECT_EQ(store->GetString("name"), "Bea");
}

TEST_F(SavedGamesGpgsTest, DeletingTheCloudCopyKeepsTheMap) {
    auto store = ReadyStore();
    store->SetInt("k", 1, true);
    store->DeleteGameProgress();
    // Nothing is stored any more, which differs from the "{}" that emptying the map and saving
    // would leave.
    EXPECT_EQ(SavedGamesJava::StoredText(), std::nullopt);
    EXPECT_EQ(store->GetInt("k"), 1);
}

// Run under ThreadSanitizer to check the lock: load replies replace the map on the Java thread while the main
// thread reads and writes it.
TEST_F(SavedGamesGpgsTest, LoadRepliesRacingMainThreadReadsAndWrites) {
    auto store = ReadyStore();
    std::atomic<int> raised{0};
    store->OnProgressLoad().Subscribe([&](bool) { ++raised; });
    constexpr int Replies = 200;
    // The replies are handled in the order they were posted, so the last one, with 199, decides
    // the final value.
    for (int i = 0; i < Replies; ++i) SavedGamesJava::PostLoadReply(R"({"k":)" + std::to_string(i) + "}");
    for (int i = 0; i < 2000; ++i) {
        // The results do not matter here, as each read may see the map before or after any of the
        // replies; the loop only makes the two threads overlap.
        store->GetInt("k");
        store->HasKey("k");
        store->IsLoaded();
        // Writes another key than the replies carry, so the final check on "k" cannot be met or
        // spoilt by this loop. "m" itself is not checked, since a later reply may remove it.
        store->SetInt("m", i);
    }
    WaitForReplies();
    EXPECT_EQ(raised.load(), Replies);
    EXPECT_EQ(store->GetInt("k"), Replies - 1);
    EXPECT_TRUE(store->IsLoaded());
}

TEST(SavedGamesGpgsJavaClass, TheDummyClassCallsNothing) {
    SavedGamesGpgs::DummyAndroidJavaClass dummy;
    // No Java runtime is installed in a plain TEST, so a call passed on to Java would have nothing
    // to answer it.
    EXPECT_NO_THROW(dummy.CallStatic("XUSavedGamesGPGSInit", {}));
}
