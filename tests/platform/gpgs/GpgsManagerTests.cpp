// Building the module: the real facade on Google Play whatever the settings say, the dummies elsewhere, and
// availability from the settings asset.
#include <gtest/gtest.h>

#include <fstream>

#include "core/time/DateTime.h"
#include "platform/gpgs/LocalUserGpgsDummy.h"
#include "platform/gpgs/SavedGamesGpgs.h"
#include "platform/gpgs/SavedGamesGpgsDummy.h"
#include "platform/gpgs/SocialGpgsDummy.h"
#include "tests/platform/gpgs/GpgsFixture.h"

using namespace Modules::Gpgs;
using Modules::General::AndroidTarget;

namespace {

// Checks which services GpgsManager builds and what the settings asset changes about them. The
// fixture forgets the module's statics around each test, so the settings and the manager are read
// anew from whatever WriteSettings has put into the temporary content root. Tests then go through
// the static accessors, or through Create for a chosen store target, and tell real services from
// dummies by dynamic type. The GpgsDummies tests need no fixture: they construct the dummies
// directly and check their answers in place.
class GpgsManagerTest : public GpgsFixture {
protected:
    void WriteSettings(const std::string& members) {
        XUGPGSSettings::RegisterAsset();
        // The text is spliced in behind the $type member, so a non-empty argument has to begin
        // with a comma. The temporary stream closes at the end of the statement, which completes
        // the file before anything loads it.
        std::ofstream(content / "XUGPGSSettings.json") << R"({"$type":"XUGPGSSettings")" << members << "}";
    }
};

}  // namespace

TEST_F(GpgsManagerTest, WithoutTheSettingsAssetGpgsIsUnavailableYetTheRealFacadeIsBuilt) {
    XUGPGSSettings::RegisterAsset();
    EXPECT_FALSE(GpgsManager::IsGpgsAvailable());
    auto facade = std::dynamic_pointer_cast<SocialGpgs>(GpgsManager::SocialGpgs());
    ASSERT_NE(facade, nullptr);
    EXPECT_FALSE(facade->IsRequestedAuthCode());
    EXPECT_NE(std::dynamic_pointer_cast<LocalUserGpgs>(GpgsManager::LocalUserGpgs()), nullptr);
    // Compares pointers: the facade has to hold the very user the manager hands out, not a second
    // instance.
    EXPECT_EQ(facade->localUser(), GpgsManager::LocalUserGpgs());
    EXPECT_NE(std::dynamic_pointer_cast<SavedGamesGpgs>(GpgsManager::SavedGamesGpgs()), nullptr);
    EXPECT_EQ(&GpgsManager::Instance(), &GpgsManager::Instance());
    EXPECT_TRUE(Device::Journal().empty()) << "building calls nothing in Java";
}

TEST_F(GpgsManagerTest, AvailabilityFollowsTheAssetsSwitch) {
    struct Case {
        const char* members;
        bool available;
    };
    // The last case puts a string where a boolean belongs; it must count as switched off, not as
    // true and not as an error.
    for (const Case& c : {Case{"", false}, Case{R"(,"isGpgsEnabled":false)", false},
                          Case{R"(,"isGpgsEnabled":true)", true}, Case{R"(,"isGpgsEnabled":"yes")", false}}) {
        SCOPED_TRACE(c.members);
        // Settings read in the previous round would otherwise still be in force. The reset covers
        // Engine::Resources too, so the content root is set again and WriteSettings registers the
        // asset again.
        ResetGpgs();
        Engine::Resources::SetContentRoot(content.string());
        WriteSettings(c.members);
        EXPECT_EQ(GpgsManager::IsGpgsAvailable(), c.available);
    }
}

TEST_F(GpgsManagerTest, TheAssetsWebClientIdReachesTheFacade) {
    WriteSettings(R"(,"isGpgsEnabled":true,"appId":"app-1","webClientId":"web-1")");
    EXPECT_EQ(XUGPGSSettings::Instance()->AppId(), "app-1");
    EXPECT_TRUE(XUGPGSSettings::Instance()->IsGpgsEnabled());
    // The web client id is what turns this on: without an asset the same question is answered with
    // false.
    EXPECT_TRUE(GpgsManager::SocialGpgs()->IsRequestedAuthCode());
    EXPECT_EQ(GpgsManager::SocialGpgs()->GetServerAuthCode(), "server-auth-code");
}

TEST_F(GpgsManagerTest, OtherStoreTargetsGetTheDummies) {
    for (AndroidTarget target : {AndroidTarget::None, AndroidTarget::Amazon, AndroidTarget::Huawei}) {
        // All three services have to be dummies together; a mix would pair a dummy user with a
        // real facade.
        auto manager = GpgsManager::Create(target);
        EXPECT_NE(std::dynamic_pointer_cast<SocialGpgsDummy>(manager->socialGpgs), nullptr);
        EXPECT_NE(std::dynamic_pointer_cast<LocalUserGpgsDummy>(manager->localUserGpgs), nullptr);
        EXPECT_NE(std::dynamic_pointer_cast<SavedGamesGpgsDummy>(manager->savedGamesGpgs), nullptr);
    }
}

TEST(GpgsDummies, EveryCallbackIsAnsweredAtOnceWithNothing) {
    SocialGpgsDummy social;
    LocalUserGpgsDummy user;
    std::vector<bool> flags;
    int noArrays = 0;
    auto flag = [&](bool value) { flags.push_back(value); };
    // Adds one only when no array came at all; an empty array would add nothing and leave the
    // total short.
    auto noScores = [&](Engine::SocialArray<Engine::IScore> scores) { noArrays += !scores; };
    social.ReportProgress("a", 100.0, flag);
    social.ReportScore(1, "b", flag);
    social.RequestPermission(GooglePermission::GamesLite, flag);
    social.Authenticate(user, flag);
    social.LoadFriends(user, flag);
    user.Authenticate(flag);
    user.LoadFriends(flag);
    // Starts with a text of its own, so the later check for an empty message proves that the
    // callback ran.
    std::string message = "unset";
    social.Authenticate(user, [&](bool value, std::string text) {
        flags.push_back(value);
        message = text;
    });
    social.LoadUsers({}, [&](Engine::SocialArray<Engine::IUserProfile> users) { noArrays += !users; });
    social.LoadAchievements([&](Engine::SocialArray<Engine::IAchievement> list) { noArrays += !list; });
    social.LoadAchievementDescriptions(
        [&](Engine::SocialArray<Engine::IAchievementDescription> list) { noArrays += !list; });
    social.LoadScores("b", noScores);
    social.LoadScores("b", LeaderboardType::Top, Engine::TimeScope::Week, 5, noScores);
    // Seven calls took the plain flag callback and the two-argument Authenticate adds the eighth.
    // Checking right after the calls, without a wait, is what shows that the answers come
    // synchronously.
    EXPECT_EQ(flags, std::vector<bool>(8, false));
    EXPECT_EQ(message, "");
    EXPECT_EQ(noArrays, 5);
    // Missing callbacks are skipped.
    social.ReportScore(1, "b", nullptr);
    // An empty delegate has to be treated like nullptr, since invoking it would have no target.
    user.Authenticate(Core::Delegate<void(bool)>());
}

TEST(GpgsDummies, TheDummiesHoldNothing) {
    SocialGpgsDummy social;
    LocalUserGpgsDummy user;
    SavedGamesGpgsDummy saved;
    EXPECT_EQ(social.localUser(), nullptr);
    EXPECT_FALSE(social.IsRequestedAuthCode());
    EXPECT_EQ(social.GetServerAuthCode(), "");
    EXPECT_FALSE(social.HasPermission(GooglePermission::Profile));
    EXPECT_EQ(social.CreateAchievement(), nullptr);
    EXPECT_EQ(social.CreateLeaderboard(), nullptr);
    LeaderboardConfiguration configuration{LeaderboardType::Centered, Engine::TimeScope::Week, 7};
    social.SetLeaderboardConfiguration(configuration);
    // The configuration is kept and read back, unlike the progress values given to the saved games
    // dummy below.
    EXPECT_EQ(social.GetLeaderboardConfiguration(), configuration);

    EXPECT_EQ(user.userName(), "");
    EXPECT_EQ(user.state(), Engine::UserState::Offline);
    EXPECT_FALSE(user.authenticated() || user.underage() || user.isFriend());
    EXPECT_EQ(user.friends(), std::nullopt);

    saved.SetInt("k", 5, true);
    int raised = 0;
    saved.OnProgressLoad().Subscribe([&](bool) { ++raised; });
    saved.LoadGameProgress();
    EXPECT_FALSE(saved.HasKey("k") || saved.IsLoaded() || saved.IsAuthenticated());
    // The subscription is accepted but a load never raises it, so code that waits for this event
    // before going on would wait for ever with the dummy.
    EXPECT_EQ(saved.OnProgressLoad().Count(), 1u);
    EXPECT_EQ(raised, 0);
}

TEST(GpgsDummies, SavedGamesGiveEmptyValuesWhateverTheDefault) {
    SavedGamesGpgsDummy saved;
    // Each default differs from the empty value of its type, so returning the default, as the real
    // store does for a missing key, would fail here.
    EXPECT_FALSE(saved.GetBool("k", true));
    EXPECT_EQ(saved.GetFloat("k", 2.0f), 0.0f);
    EXPECT_EQ(saved.GetDouble("k", 2.0), 0.0);
    EXPECT_EQ(saved.GetInt("k", 2), 0);
    EXPECT_EQ(saved.GetDateTime("k", Core::DateTime(2024, 1, 1)), Core::DateTime::MinValue());
    EXPECT_EQ(saved.GetString("k", "d"), std::nullopt);
}
