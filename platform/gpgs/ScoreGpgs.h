// One Play Games leaderboard row, or a score to submit, reporting through the facade it was made by.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/gpgs/IScoreGpgs.h"
#include "platform/gpgs/ISocialGpgs.h"
#include "platform/gpgs/NativeScore.h"

namespace Modules::Gpgs {

class ScoreGpgs : public IScoreGpgs {
public:
    // rank from the low 32 bits of the record's rank. Throws Core::ArgumentOutOfRangeException for a timestamp
    // beyond the calendar. The facade may be none.
    ScoreGpgs(std::string leaderboardID, const NativeScore& score, std::shared_ptr<ISocialGpgs> socialGpgs);

    std::string leaderboardID() const override { return board; }
    void SetLeaderboardID(std::string value) override { board = std::move(value); }
    int64_t value() const override { return scoreValue; }
    void SetValue(int64_t newValue) override { scoreValue = newValue; }
    Core::DateTime date() const override { return scoreDate; }
    std::string formattedValue() const override { return formatted; }
    std::string userID() const override { return user; }
    int32_t rank() const override { return scoreRank; }
    // The facade's ReportScore with value and leaderboardID; without a facade the error line "Can't report
    // score!!!" and the callback (when given) with false.
    void ReportScore(Core::Delegate<void(bool)> callback) override;

private:
    std::string board;
    int64_t scoreValue = 0;
    Core::DateTime scoreDate;
    std::string formatted;
    std::string user;
    int32_t scoreRank = 0;
    std::shared_ptr<ISocialGpgs> socialGpgs;
};

}  // namespace Modules::Gpgs
