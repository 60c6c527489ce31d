// The Play Games facade: the engine's social platform plus set-up, sign-out, permissions, the server
// authorisation code and leaderboard queries by type.
#pragma once

#include <cstdint>
#include <string>

#include "core/events/Delegate.h"
#include "engine/social/ISocialPlatform.h"
#include "platform/gpgs/GooglePermission.h"
#include "platform/gpgs/LeaderboardConfiguration.h"

namespace Modules::Gpgs {

class ISocialGpgs : public Engine::ISocialPlatform {
public:
    using Engine::ISocialPlatform::LoadScores;

    // True exactly when a web client id is set.
    virtual bool IsRequestedAuthCode() const = 0;
    virtual LeaderboardConfiguration GetLeaderboardConfiguration() const = 0;
    virtual void SetLeaderboardConfiguration(LeaderboardConfiguration value) = 0;
    virtual void Activate() = 0;
    virtual void SignOut() = 0;
    virtual std::string GetServerAuthCode() = 0;
    virtual bool HasPermission(GooglePermission permission) = 0;
    virtual void RequestPermission(GooglePermission permission, Core::Delegate<void(bool)> callback) = 0;
    virtual void LoadScores(const std::string& leaderboardID, LeaderboardType leaderboardType,
                            Engine::TimeScope timeScope, int32_t rowCount,
                            Core::Delegate<void(Engine::SocialArray<Engine::IScore>)> callback) = 0;
};

}  // namespace Modules::Gpgs
