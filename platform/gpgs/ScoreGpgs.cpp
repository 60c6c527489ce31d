// A row from its record, and submitting through the facade.
#include "platform/gpgs/ScoreGpgs.h"

#include <utility>

#include "framework/helpers/CustomDebug.h"

namespace Modules::Gpgs {

// Copies a score record into a leaderboard row and submits its score through the facade. The date
// is converted here, so a timestamp beyond the calendar throws while constructing; the rank keeps
// its low 32 bits, so 4294967297 becomes 1.
ScoreGpgs::ScoreGpgs(std::string leaderboardID, const NativeScore& score, std::shared_ptr<ISocialGpgs> socialGpgs)
    : board(std::move(leaderboardID)),
      scoreValue(score.score),
      scoreDate(score.Date()),
      formatted(score.displayScore),
      user(score.playerId),
      scoreRank(static_cast<int32_t>(static_cast<uint32_t>(score.rank))),
      socialGpgs(std::move(socialGpgs)) {}

void ScoreGpgs::ReportScore(Core::Delegate<void(bool)> callback) {
    if (socialGpgs) {
        socialGpgs->ReportScore(scoreValue, board, std::move(callback));
        return;
    }
    General::CustomDebug::LogError("Can't report score!!!");
    // Without a facade the caller is still answered, at once and with false; an empty delegate is
    // skipped.
    if (callback) callback(false);
}

}  // namespace Modules::Gpgs
