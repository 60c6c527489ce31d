// A leaderboard query and its last results: which board, whose scores, which rows and period.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/events/Delegate.h"
#include "engine/social/IScore.h"
#include "engine/social/SocialTypes.h"

namespace Engine {

class ILeaderboard {
public:
    virtual ~ILeaderboard() = default;

    virtual void SetUserFilter(const std::vector<std::string>& userIDs) = 0;
    // Fills scores (and localUserScore where the platform loads it); the callback tells whether it did.
    virtual void LoadScores(Core::Delegate<void(bool)> callback) = 0;
    virtual bool loading() const = 0;  // true while a load of this board is out
    virtual std::string id() const = 0;
    virtual void SetId(std::string value) = 0;
    virtual UserScope userScope() const = 0;
    virtual void SetUserScope(UserScope value) = 0;
    virtual Range range() const = 0;
    virtual void SetRange(Range value) = 0;
    virtual TimeScope timeScope() const = 0;
    virtual void SetTimeScope(TimeScope value) = 0;
    virtual std::shared_ptr<IScore> localUserScore() const = 0;  // none until loaded
    virtual uint32_t maxRange() const = 0;
    virtual SocialArray<IScore> scores() const = 0;  // none until loaded
    virtual std::string title() const = 0;
};

}  // namespace Engine
