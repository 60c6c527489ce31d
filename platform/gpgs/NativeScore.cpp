// The score record's JSON members, date and log text.
#include "platform/gpgs/NativeScore.h"

#include "core/text/Format.h"
#include "platform/gpgs/GpgsJsonReading.h"

namespace Modules::Gpgs {

// Turns one JSON leaderboard row into a score record and works out its date and log text from the
// stored members at each call.
Core::DateTime NativeScore::Date() const {
    // A double holds whole milliseconds exactly up to 2^53, about 285,000 years, so the cast loses
    // nothing for ordinary dates; 1500 gives 00:00:01.5 on the first day.
    return Core::DateTime::UnixEpoch().AddMilliseconds(static_cast<double>(timestampMillis));
}

std::string NativeScore::ToString() const {
    return Core::Format("[NativeScore] {0}={1}, {2}={3}, ", "score", score, "timestampMillis", timestampMillis) +
           Core::Format("{0}={1}, {2}={3}, {4}={5}.", "displayScore", displayScore, "playerId", playerId, "rank", rank);
}

void from_json(const nlohmann::json& json, NativeScore& score) {
    using Detail::ReadMember;
    // Comes before the reads, so JSON of another kind throws while the record is still untouched.
    Detail::RequireObject(json);
    ReadMember(json, "score", score.score);
    ReadMember(json, "timestampMillis", score.timestampMillis);
    ReadMember(json, "displayScore", score.displayScore);
    ReadMember(json, "playerId", score.playerId);
    ReadMember(json, "rank", score.rank);
}

}  // namespace Modules::Gpgs
