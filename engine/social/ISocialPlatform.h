// A social platform the engine's social entry routes to: the local user, achievements and leaderboards.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/events/Delegate.h"
#include "engine/social/IAchievement.h"
#include "engine/social/IAchievementDescription.h"
#include "engine/social/ILeaderboard.h"
#include "engine/social/ILocalUser.h"
#include "engine/social/IScore.h"
#include "engine/social/IUserProfile.h"
#include "engine/social/SocialTypes.h"

namespace Engine {

// Abstract contract between the engine and one concrete social service. Social keeps the active
// implementation in a shared slot, and callers reach it through Social::Active(), which may be
// null. Requests for data or actions take a delegate for their outcome, while the Create methods
// return their object directly. Calls that act on a particular user or board take that object by
// reference.
class ISocialPlatform {
public:
    virtual ~ISocialPlatform() = default;

    virtual std::shared_ptr<ILocalUser> localUser() const = 0;
    virtual void LoadUsers(const std::vector<std::string>& userIDs,
                           Core::Delegate<void(SocialArray<IUserProfile>)> callback) = 0;
    // progress in percent, 0 to 100.
    virtual void ReportProgress(const std::string& achievementID, double progress,
                                Core::Delegate<void(bool)> callback) = 0;
    // The argument is an optional array, so a receiver must check that it holds a value before
    // reading it; an empty array is a separate answer.
    virtual void LoadAchievementDescriptions(Core::Delegate<void(SocialArray<IAchievementDescription>)> callback) = 0;
    virtual void LoadAchievements(Core::Delegate<void(SocialArray<IAchievement>)> callback) = 0;
    virtual std::shared_ptr<IAchievement> CreateAchievement() = 0;
    virtual void ReportScore(int64_t score, const std::string& board, Core::Delegate<void(bool)> callback) = 0;
    virtual void LoadScores(const std::string& leaderboardID, Core::Delegate<void(SocialArray<IScore>)> callback) = 0;
    virtual std::shared_ptr<ILeaderboard> CreateLeaderboard() = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void Authenticate(ILocalUser& user, Core::Delegate<void(bool)> callback) = 0;
    // Differs from the overload above only in the delegate's signature, which also carries a
    // string, so the callback's type selects the overload.
    virtual void Authenticate(ILocalUser& user, Core::Delegate<void(bool, std::string)> callback) = 0;
    virtual void LoadFriends(ILocalUser& user, Core::Delegate<void(bool)> callback) = 0;
    // Reports only a bool, unlike the overload taking an ID, which hands the rows to its callback.
    virtual void LoadScores(ILeaderboard& board, Core::Delegate<void(bool)> callback) = 0;
    virtual bool GetLoading(const ILeaderboard& board) const = 0;
};

}  // namespace Engine
