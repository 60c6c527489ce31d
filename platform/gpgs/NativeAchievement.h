// One achievement as the Java side lists it, read from a JSON object with these member names.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "core/enums/EnumNames.h"
#include "core/time/DateTime.h"

namespace Modules::Gpgs {

enum class AchievementState { Unlocked = 0, Revealed = 1, Hidden = 2 };
BREWDOCK_ENUM_MEMBERS(AchievementState, Unlocked, Revealed, Hidden)

enum class AchievementType { Standart = 0, Incremental = 1 };
BREWDOCK_ENUM_MEMBERS(AchievementType, Standart, Incremental)

class NativeAchievement {
public:
    std::string id;
    std::string name;
    std::string description;
    int64_t xpValue = 0;  // experience points
    AchievementState state = AchievementState::Unlocked;
    AchievementType type = AchievementType::Standart;
    int64_t lastUpdatedTimestamp = 0;  // milliseconds since 1970-01-01 00:00:00 UTC
    int32_t currentSteps = 0;
    int32_t totalSteps = 0;
    std::string revealedImageUri;
    std::string unlockedImageUri;

    // UTC; a timestamp beyond the calendar throws Core::ArgumentOutOfRangeException.
    Core::DateTime LastReportedDate() const;
    // For logs: "[NativeAchievement] id=..., name=..., description=..., xpValue=..., state=Revealed, ...".
    std::string ToString() const;
};

// Members missing or null keep their defaults; the state and type are JSON numbers.
void from_json(const nlohmann::json& json, NativeAchievement& achievement);

}  // namespace Modules::Gpgs
