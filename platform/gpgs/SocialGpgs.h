// The Play Games facade over the Java class com.xubridge.XUSocialGPGS.XUSocialGPGS, reached through the bridge:
// set-up, permissions, the server authorisation code, achievements and leaderboards.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gpgs/IGpgsSettings.h"
#include "platform/gpgs/ILocalUserGpgs.h"
#include "platform/gpgs/ISocialGpgs.h"

namespace Modules::Gpgs {

// Made with std::make_shared: activating it hands the engine a shared reference, and the objects it makes
// report through it. Every reply arrives on the Java library's thread, where the callbacks run; a caller that
// needs the main thread moves there itself.
class SocialGpgs : public ISocialGpgs, public std::enable_shared_from_this<SocialGpgs> {
public:
    // The type tag that binds com.xubridge.XUSocialGPGS.XUSocialGPGS.
    class XUSocialGPGS {};

    static constexpr const char* InitMethodName = "XUSocialGPGSInit";
    static constexpr const char* SignOutMethodName = "XUSocialGPGSSignOut";
    static constexpr const char* GetServerAuthCodeMethodName = "XUSocialGPGSGetServerAuthCode";
    static constexpr const char* HasPermissionMethodName = "XUSocialGPGSHasPermission";
    static constexpr const char* RequestPermissionMethodName = "XUSocialGPGSRequestPermission";
    static constexpr const char* UnlockAchievementMethodName = "XUSocialGPGSUnlockAchievement";
    static constexpr const char* LoadAchievementsMethodName = "XUSocialGPGSLoadAchievements";
    static constexpr const char* ShowAchievementsUiMethodName = "XUSocialGPGSShowAchievementsUI";
    static constexpr const char* SubmitScoreMethodName = "XUSocialGPGSSubmitScore";
    static constexpr const char* LoadScoresMethodName = "XUSocialGPGSLoadScores";
    static constexpr const char* ShowLeaderboardUiMethodName = "XUSocialGPGSShowLeaderboardUI";

    // settings may be none; the web client id is read from them here, once.
    SocialGpgs(std::shared_ptr<ILocalUserGpgs> localUser, const IGpgsSettings* settings);

    bool IsRequestedAuthCode() const override { return webClientId.has_value(); }
    LeaderboardConfiguration GetLeaderboardConfiguration() const override { return leaderboardConfiguration; }
    void SetLeaderboardConfiguration(LeaderboardConfiguration value) override { leaderboardConfiguration = value; }
    // Makes this the engine's active social platform and sets up the Java side with the web client id (null
    // when none).
    void Activate() override;
    // The local user keeps its name and id.
    void SignOut() override;
    // "" without a Java call when there is no web client id.
    std::string GetServerAuthCode() override;
    bool HasPermission(GooglePermission permission) override;
    // Java is asked also without a callback, through a proxy that then does nothing.
    void RequestPermission(GooglePermission permission, Core::Delegate<void(bool)> callback) override;

    std::shared_ptr<Engine::ILocalUser> localUser() const override { return user; }
    // These do nothing; their callbacks are never called.
    void LoadUsers(const std::vector<std::string>& userIDs,
                   Core::Delegate<void(Engine::SocialArray<Engine::IUserProfile>)> callback) override;
    void Authenticate(Engine::ILocalUser& localUser, Core::Delegate<void(bool)> callback) override;
    void Authenticate(Engine::ILocalUser& localUser, Core::Delegate<void(bool, std::string)> callback) override;
    void LoadFriends(Engine::ILocalUser& localUser, Core::Delegate<void(bool)> callback) override;

    // Achievements.
    std::shared_ptr<Engine::IAchievement> CreateAchievement() override;
    // Only exactly 100 unlocks (Java answers); any other progress answers false at once without a Java call.
    void ReportProgress(const std::string& achievementID, double progress,
                        Core::Delegate<void(bool)> callback) override;
    // Both list the player's achievements; without a callback nothing is asked. An empty reply, an empty list
    // or the JSON null gives no array.
    void LoadAchievementDescriptions(
        Core::Delegate<void(Engine::SocialArray<Engine::IAchievementDescription>)> callback) override;
    void LoadAchievements(Core::Delegate<void(Engine::SocialArray<Engine::IAchievement>)> callback) override;
    void ShowAchievementsUI() override;

    // Leaderboards.
    // Type and time scope from the leaderboard configuration.
    std::shared_ptr<Engine::ILeaderboard> CreateLeaderboard() override;
    void ReportScore(int64_t score, const std::string& board, Core::Delegate<void(bool)> callback) override;
    // With the leaderboard configuration's type, time scope and row count.
    void LoadScores(const std::string& leaderboardID,
                    Core::Delegate<void(Engine::SocialArray<Engine::IScore>)> callback) override;
    // Without a callback nothing is asked. A time scope other than today or week is sent as all time (2). The
    // reply is one score object for CurrentPlayer and a list for the other types; an empty reply gives no array.
    void LoadScores(const std::string& leaderboardID, LeaderboardType leaderboardType, Engine::TimeScope timeScope,
                    int32_t rowCount, Core::Delegate<void(Engine::SocialArray<Engine::IScore>)> callback) override;
    void LoadScores(Engine::ILeaderboard& board, Core::Delegate<void(bool)> callback) override;
    bool GetLoading(const Engine::ILeaderboard& board) const override { return board.loading(); }
    void ShowLeaderboardUI() override;

private:
    // The achievements as T (an interface of AchievementGpgs); defined where both list members use it.
    template <class T>
    void ListAchievementsAs(Core::Delegate<void(Engine::SocialArray<T>)> callback);

    std::optional<std::string> webClientId;
    LeaderboardConfiguration leaderboardConfiguration;
    std::shared_ptr<ILocalUserGpgs> user;
};

}  // namespace Modules::Gpgs
