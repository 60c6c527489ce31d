// The facade off the Google Play target: no local user, no Java, and every callback answered at once with
// nothing (false, an empty message or no array).
#pragma once

#include "platform/gpgs/ISocialGpgs.h"

namespace Modules::Gpgs {

// Answers each request by itself, on the caller's thread and before the request returns. Members
// are split by the shape of their callback: those with a lone bool go through Fail and those with
// an array through Nothing, and both accept an empty callback. The leaderboard configuration is
// the one piece of state; it is kept and handed back, but no request reads it. Callers must be
// ready for null from localUser, CreateAchievement and CreateLeaderboard, and for a callback that
// runs while they are still inside the call.
class SocialGpgsDummy : public ISocialGpgs {
public:
    bool IsRequestedAuthCode() const override { return false; }
    LeaderboardConfiguration GetLeaderboardConfiguration() const override { return leaderboardConfiguration; }
    void SetLeaderboardConfiguration(LeaderboardConfiguration value) override { leaderboardConfiguration = value; }
    void Activate() override {}
    void SignOut() override {}
    // The same empty text SocialGpgs gives when it has no web client id, which agrees with
    // IsRequestedAuthCode being false here.
    std::string GetServerAuthCode() override { return ""; }
    bool HasPermission(GooglePermission) override { return false; }
    void RequestPermission(GooglePermission, Core::Delegate<void(bool)> callback) override { Fail(callback); }

    std::shared_ptr<Engine::ILocalUser> localUser() const override { return nullptr; }
    // The callback is answered here, as in Authenticate and LoadFriends, whereas SocialGpgs drops
    // it in these members.
    void LoadUsers(const std::vector<std::string>&,
                   Core::Delegate<void(Engine::SocialArray<Engine::IUserProfile>)> callback) override {
        Nothing(callback);
    }
    // A progress of exactly 100 is refused too, although that is the one value SocialGpgs passes
    // on to Java.
    void ReportProgress(const std::string&, double, Core::Delegate<void(bool)> callback) override { Fail(callback); }
    void LoadAchievementDescriptions(
        Core::Delegate<void(Engine::SocialArray<Engine::IAchievementDescription>)> callback) override {
        Nothing(callback);
    }
    void LoadAchievements(Core::Delegate<void(Engine::SocialArray<Engine::IAchievement>)> callback) override {
        Nothing(callback);
    }
    std::shared_ptr<Engine::IAchievement> CreateAchievement() override { return nullptr; }
    void ReportScore(int64_t, const std::string&, Core::Delegate<void(bool)> callback) override { Fail(callback); }
    // Does not forward to the longer overload as SocialGpgs does, since the configuration could
    // not change the answer.
    void LoadScores(const std::string&, Core::Delegate<void(Engine::SocialArray<Engine::IScore>)> callback) override {
        Nothing(callback);
    }
    void LoadScores(const std::string&, LeaderboardType, Engine::TimeScope, int32_t,
                    Core::Delegate<void(Engine::SocialArray<Engine::IScore>)> callback) override {
        Nothing(callback);
    }
    std::shared_ptr<Engine::ILeaderboard> CreateLeaderboard() override { return nullptr; }
    void ShowAchievementsUI() override {}
    void ShowLeaderboardUI() override {}
    void Authenticate(Engine::ILocalUser&, Core::Delegate<void(bool)> callback) override { Fail(callback); }
    void Authenticate(Engine::ILocalUser&, Core::Delegate<void(bool, std::string)> callback) override {
        if (callback) callback(false, "");
    }
    void LoadFriends(Engine::ILocalUser&, Core::Delegate<void(bool)> callback) override { Fail(callback); }
    // The board is left untouched; SocialGpgs would call the board's own LoadScores instead.
    void LoadScores(Engine::ILeaderboard&, Core::Delegate<void(bool)> callback) override { Fail(callback); }
    bool GetLoading(const Engine::ILeaderboard&) const override { return false; }

private:
    static void Fail(const Core::Delegate<void(bool)>& callback) {
        if (callback) callback(false);
    }
    // T is deduced from the callback, so one helper serves users, achievements, descriptions and
    // scores. It passes no array at all, which a receiver must tell from an array with no
    // elements.
    template <class T>
    static void Nothing(const Core::Delegate<void(Engine::SocialArray<T>)>& callback) {
        if (callback) callback(std::nullopt);
    }

    LeaderboardConfiguration leaderboardConfiguration;
};

}  // namespace Modules::Gpgs
