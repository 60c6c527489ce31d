// The facade's set-up, permissions and authorisation code, and the local user's sign-in with its profile read
// on the Java thread.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "tests/platform/gpgs/GpgsFixture.h"

using namespace Modules::Gpgs;

namespace {

// Settings whose enabled flag and app id are constants, so the web client id is the one value that
// can change what the facade does.
struct FixedSettings : IGpgsSettings {
    explicit FixedSettings(std::string webClientId) : webClientIdValue(std::move(webClientId)) {}
    bool IsGpgsEnabled() const override { return true; }
    std::string AppId() const override { return "app"; }
    std::string WebClientId() const override { return webClientIdValue; }
    std::string webClientIdValue;
};

class SocialGpgsTest : public GpgsFixture {};

}  // namespace

TEST_F(SocialGpgsTest, TheWebClientIdDecidesWhetherAnAuthCodeIsRequested) {
    struct Case {
        std::optional<std::string> webClientId;  // nullopt: no settings at all
        bool requested;
        std::string code;
        Android::JavaValue initArgument;
    };
    // Java has a code ready in every case, so an empty code from the facade means it did not ask,
    // not that Java had nothing to give.
    SocialJava::SetServerAuthCode("code-42");
    const Case cases[] = {
        {std::nullopt, false, "", Android::JavaValue()},
        {"", false, "", Android::JavaValue()},
        {"web-1", true, "code-42", Android::JavaValue("web-1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.webClientId.value_or("(no settings)"));
        // The recorded calls outlive a pass of the loop. Without this, the second case would count
        // two Init calls and the check for exactly one would fail.
        Android::JavaClassLoader::Lookup(SocialJava::ClassName)->ClearCalls();
        // Declared before the facade, so it is destroyed after it: the facade is given a plain
        // pointer to this object, or null when the case has no settings.
        std::optional<FixedSettings> settings;
        if (c.webClientId) settings.emplace(*c.webClientId);
        auto facade = MakeFacade(settings ? &*settings : nullptr);
        EXPECT_EQ(facade->IsRequestedAuthCode(), c.requested);
        EXPECT_EQ(facade->GetServerAuthCode(), c.code);
        // Counted after both the flag and the code have been read, so for "web-1" the two reads
        // together may cost no more than one Java call, and for the other two cases none.
        EXPECT_EQ(SocialCalls("XUSocialGPGSGetServerAuthCode").size(), c.requested ? 1u : 0u);
        facade->Activate();
        ASSERT_EQ(SocialCalls("XUSocialGPGSInit").size(), 1u);
        // An absent id and an empty one must look the same to Java: both arrive as a default
        // JavaValue, not as an empty string.
        EXPECT_EQ(SocialCalls("XUSocialGPGSInit")[0].args, (Android::JavaArgs{c.initArgument}));
    }
}

// Building a facade must not install it; only Activate does. The first check also relies on no
// platform being left active by an earlier test.
TEST_F(SocialGpgsTest, ActivatingMakesTheFacadeTheEnginesSocialPlatform) {
    auto facade = MakeFacade();
    EXPECT_EQ(Engine::Social::Active(), nullptr);
    facade->Activate();
    EXPECT_EQ(Engine::Social::Active(), facade);
    EXPECT_EQ(facade->localUser(), Engine::Social::Active()->localUser());
}

TEST_F(SocialGpgsTest, SignInReadsTheProfileOnlyAfterASuccess) {
    struct Case {
        const char* name;
        bool result;
        std::optional<std::string> profile;
        std::string userName;
        std::string id;
    };
    // Every user starts as "old" and "old-id", so those values mean the profile was not applied.
    // The failed case has a valid profile on offer, which shows it is ignored. In the last case
    // the id is a number while the name is usable, and the name still stays "old": a profile is
    // taken whole or not at all.
    const Case cases[] = {
        {"failed", false, R"({"id":"p7","displayName":"Bea"})", "old", "old-id"},
        {"empty profile", true, "", "old", "old-id"},
        {"null profile", true, std::nullopt, "old", "old-id"},
        {"display name differs", true, R"({"id":"p7","name":"bea_1","displayName":"Barista Bea"})", "Barista Bea",
         "p7"},
        {"not JSON", true, "{oops", "old", "old-id"},
        {"JSON null", true, "null", "old", "old-id"},
        {"member of another kind", true, R"({"id":7,"displayName":"Bea"})", "old", "old-id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew in each pass and before the sign-in starts, so it sees what the Java thread
        // logs for this case and nothing from the one before.
        Engine::LogCapture log;
        LocalUserJava::SetSignInResult(c.result);
        LocalUserJava::SetProfileJson(c.profile);
        Device::ClearJournal();
        auto user = std::make_shared<LocalUserGpgs>();
        user->SetUserName("old");
        user->SetId("old-id");
        Received<bool> answers;
        user->Authenticate([&](bool success) { answers.Add(success); });
        // The reply comes on another thread and its callback writes to a local by reference, so it
        // has to finish before the results are read and the locals go away.
        WaitForReplies();
        // The answer is Java's sign-in result, whatever becomes of the profile: "{oops" still
        // answers true. The exact vector also rules out a second answer.
        EXPECT_EQ(answers.Values(), (std::vector<bool>{c.result}));
        EXPECT_EQ(answers.Threads()[0], Android::JavaLibraryThread::Id());
        EXPECT_EQ(user->userName(), c.userName);
        EXPECT_EQ(user->id(), c.id);
        std::vector<std::string> asked{"XULocalUserGPGSAuthenticate"};
        if (c.result) asked.push_back("XULocalUserGPGSGetCurrentPlayerJSON");
        // Order matters here: the sign-in is journalled first, and the profile request follows it
        // in the successful cases alone.
        EXPECT_EQ(Device::Journal(), asked);
        EXPECT_TRUE(log.Entries(Engine::LogType::Exception).empty()) << "nothing escapes on the Java thread";
    }
}

// A flag kept from the first read would still be false after SetSignedIn. Two reads of
// authenticated therefore have to leave two entries in the journal.
TEST_F(SocialGpgsTest, TheSignedInFlagsAreAskedOfJavaAtEachRead) {
    auto user = std::make_shared<LocalUserGpgs>();
    EXPECT_FALSE(user->authenticated());
    LocalUserJava::SetSignedIn(true);
    LocalUserJava::SetUnderage(true);
    EXPECT_TRUE(user->authenticated());
    EXPECT_TRUE(user->underage());
    EXPECT_EQ(Device::Journal(),
              (std::vector<std::string>{"XULocalUserGPGSIsAuthenticated", "XULocalUserGPGSIsAuthenticated",
                                        "XULocalUserGPGSIsUnderage"}));
    EXPECT_FALSE(user->isFriend());
    EXPECT_EQ(user->state(), Engine::UserState::Online);
    EXPECT_FALSE(user->image());
}

TEST_F(SocialGpgsTest, TheLocalUserLeavesFriendsAndTheMessageSignInUnimplemented) {
    auto user = std::make_shared<LocalUserGpgs>();
    EXPECT_THROW(user->friends(), Core::NotImplementedException);
    EXPECT_THROW(user->LoadFriends([](bool) {}), Core::NotImplementedException);
    // The lambda's two parameters select the overload that also reports a message; the one with a
    // single bool is the one that signs in.
    EXPECT_THROW(user->Authenticate([](bool, std::string) {}), Core::NotImplementedException);
}

TEST_F(SocialGpgsTest, SignOutKeepsTheStoredNameAndId) {
    LocalUserJava::SetProfileJson(R"({"id":"p1","displayName":"Bea"})");
    auto user = std::make_shared<LocalUserGpgs>();
    // Built by hand so that the test and the facade share one user, whose state can be checked
    // after the facade signs out.
    auto facade = std::make_shared<SocialGpgs>(user, nullptr);
    // An empty delegate must not stop the profile from being read: "Bea" and "p1" below come from
    // this call.
    user->Authenticate(Core::Delegate<void(bool)>());
    WaitForReplies();
    facade->SignOut();
    EXPECT_EQ(SocialCalls("XUSocialGPGSSignOut").size(), 1u);
    EXPECT_FALSE(user->authenticated());
    EXPECT_EQ(user->userName(), "Bea");
    EXPECT_EQ(user->id(), "p1");
}

// The enum's values are part of the contract with Java: Profile goes over as 0 and DriveAppFolder
// as 1. With just 1 granted, a shifted or swapped number would turn both answers round.
TEST_F(SocialGpgsTest, PermissionsTravelAsTheirNumbers) {
    auto facade = MakeFacade();
    SocialJava::SetPermission(1, true);
    EXPECT_FALSE(facade->HasPermission(GooglePermission::Profile));
    EXPECT_TRUE(facade->HasPermission(GooglePermission::DriveAppFolder));
    auto asked = SocialCalls("XUSocialGPGSHasPermission");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].args, (Android::JavaArgs{0}));
    EXPECT_EQ(asked[1].args, (Android::JavaArgs{1}));
}

TEST_F(SocialGpgsTest, RequestPermissionAnswersOnTheJavaThread) {
    auto facade = MakeFacade();
    // A refusal has to reach the callback as false, not as silence, and GamesLite has to travel as
    // 2 to meet this setting.
    SocialJava::SetPermissionGrant(2, false);
    Received<bool> answers;
    facade->RequestPermission(GooglePermission::GamesLite, [&](bool granted) { answers.Add(granted); });
    WaitForReplies();
    EXPECT_EQ(answers.Values(), (std::vector<bool>{false}));
    EXPECT_EQ(answers.Threads()[0], Android::JavaLibraryThread::Id());
}

TEST_F(SocialGpgsTest, RequestPermissionWithoutACallbackStillAsksJavaWithAProxy) {
    auto facade = MakeFacade();
    facade->RequestPermission(GooglePermission::DriveAppFolder, nullptr);
    auto asked = SocialCalls("XUSocialGPGSRequestPermission");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].args[0], Android::JavaValue(1));
    // Java is given an object to reply to even when nobody listens, so the reply must cope with
    // the null callback behind it.
    EXPECT_EQ(asked[0].args[1].Kind(), Android::JavaValueKind::Proxy);
    Engine::LogCapture log;
    WaitForReplies();
    EXPECT_TRUE(log.Entries(Engine::LogType::Exception).empty());
    EXPECT_TRUE(SocialJava::HoldsPermission(1));
}

// All four callbacks raise one counter, and the wait gives a late reply the chance to show itself.
// The empty journal adds that Java was not even asked.
TEST_F(SocialGpgsTest, TheEnginesOtherUserMembersDoNothing) {
    auto facade = MakeFacade();
    int answers = 0;
    facade->LoadUsers({"a"}, [&](Engine::SocialArray<Engine::IUserProfile>) { ++answers; });
    facade->Authenticate(*facade->localUser(), [&](bool) { ++answers; });
    facade->Authenticate(*facade->localUser(), [&](bool, std::string) { ++answers; });
    facade->LoadFriends(*facade->localUser(), [&](bool) { ++answers; });
    WaitForReplies();
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(Device::Journal().empty());
}

TEST(NativeUserProfile, TextForm) {
    // Six different values, so that two fields swapped in the text would show.
    NativeUserProfile profile{"i", "n", "d", "t", "u1", "u2"};
    EXPECT_EQ(
        profile.ToString(),
        "[NativeUserProfile] id = i, name = n, displayName = d, title = t, iconImageUri = u1, hiResImageUri = u2.");
}
