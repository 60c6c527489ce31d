// One leaderboard row as the Java side sends it, read from a JSON object with these member names.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "core/time/DateTime.h"

namespace Modules::Gpgs {

struct NativeScore {
    int64_t score = 0;
    int64_t timestampMillis = 0;  // milliseconds since 1970-01-01 00:00:00 UTC
    std::string displayScore;     // the score as the service formats it
    std::string playerId;
    int64_t rank = 0;

    // UTC; a timestamp beyond the calendar throws Core::ArgumentOutOfRangeException.
    Core::DateTime Date() const;
    // For logs: "[NativeScore] score=..., timestampMillis=..., displayScore=..., playerId=..., rank=...."
    std::string ToString() const;
};

void from_json(const nlohmann::json& json, NativeScore& score);

}  // namespace Modules::Gpgs
