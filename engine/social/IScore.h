// One row of a leaderboard, or a score about to be reported.
#pragma once

#include <cstdint>
#include <string>

#include "core/events/Delegate.h"
#include "core/time/DateTime.h"

namespace Engine {

class IScore {
public:
    virtual ~IScore() = default;

    virtual void ReportScore(Core::Delegate<void(bool)> callback) = 0;
    virtual std::string leaderboardID() const = 0;
    virtual void SetLeaderboardID(std::string value) = 0;
    virtual int64_t value() const = 0;
    virtual void SetValue(int64_t value) = 0;
    virtual Core::DateTime date() const = 0;
    virtual std::string formattedValue() const = 0;
    virtual std::string userID() const = 0;
    virtual int32_t rank() const = 0;
};

}  // namespace Engine
