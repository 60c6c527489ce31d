// The engine's social entry: empty until a platform is activated, and the last platform set is the one used.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "engine/social/Social.h"

namespace {

// A platform that is only ever compared by identity here.
class IdlePlatform : public Engine::ISocialPlatform {
public:
    // Like the two Create methods below it gives null, and the methods that take a delegate drop
    // it without calling it. A test that waited for an answer from this platform would wait for
    // ever.
    std::shared_ptr<Engine::ILocalUser> localUser() const override { return nullptr; }
    void LoadUsers(const std::vector<std::string>&,
                   Core::Delegate<void(Engine::SocialArray<Engine::IUserProfile>)>) override {}
    void ReportProgress(const std::string&, double, Core::Delegate<void(bool)>) override {}
    void LoadAchievementDescriptions(
        Core::Delegate<void(Engine::SocialArray<Engine::IAchievementDescription>)>) override {}
    void LoadAchievements(Core::Delegate<void(Engine::SocialArray<Engine::IAchievement>)>) override {}
    std::shared_ptr<Engine::IAchievement> CreateAchievement() override { return nullptr; }
    void ReportScore(int64_t, const std::string&, Core::Delegate<void(bool)>) override {}
    void LoadScores(const std::string&, Core::Delegate<void(Engine::SocialArray<Engine::IScore>)>) override {}
    std::shared_ptr<Engine::ILeaderboard> CreateLeaderboard() override { return nullptr; }
    void ShowAchievementsUI() override {}
    void ShowLeaderboardUI() override {}
    void Authenticate(Engine::ILocalUser&, Core::Delegate<void(bool)>) override {}
    void Authenticate(Engine::ILocalUser&, Core::Delegate<void(bool, std::string)>) override {}
    void LoadFriends(Engine::ILocalUser&, Core::Delegate<void(bool)>) override {}
    void LoadScores(Engine::ILeaderboard&, Core::Delegate<void(bool)>) override {}
    bool GetLoading(const Engine::ILeaderboard&) const override { return false; }
};

// The active platform is one value for the whole process. Resetting before a test removes what
// earlier code left, and resetting after it keeps this test's platform from reaching the next.
class SocialTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Social::ResetForTests(); }
    void TearDown() override { Engine::Social::ResetForTests(); }
};

}  // namespace

// Holds whatever ran before, because SetUp has just reset the entry.
TEST_F(SocialTest, NoPlatformIsActiveUntilOneIsSet) { EXPECT_EQ(Engine::Social::Active(), nullptr); }

TEST_F(SocialTest, ThePlatformSetLastIsActiveOnEveryThread) {
    auto first = std::make_shared<IdlePlatform>();
    auto second = std::make_shared<IdlePlatform>();
    Engine::Social::SetActive(first);
    // The join makes sure that the second platform is set before it is read. If the entry were
    // kept for each thread separately, this thread would still see the first.
    std::thread([second] { Engine::Social::SetActive(second); }).join();
    EXPECT_EQ(Engine::Social::Active(), second);
    // A reset takes away a platform set from another thread as well.
    Engine::Social::ResetForTests();
    EXPECT_EQ(Engine::Social::Active(), nullptr);
}
