// Level tables for the level tests, written as the level table's JSON.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/resources/ScriptableObject.h"
#include "game/levels/LevelsData.h"

namespace LevelTests {

inline nlohmann::json Level(const std::string& picture, int needStars = 0, bool isBonus = false) {
    // One drawing tool and a need of 0 stars make the default level pass the table's own checks.
    // The triple braces under "tools" build an array holding one object; with one pair fewer the
    // value would be the object itself, which is refused.
    return {{"needStars", needStars},
            {"characterType", "Unicorn"},
            {"surfacePictureType", picture},
            {"themeType", "Second"},
            {"surfaceType", "Light"},
            {"keyTrajectoryType", "Path2"},
            {"tools", {{{"toolType", "Liquid"}, {"moveType", "FingerMove"}}}},
            {"isBonus", isBonus},
            {"isDecoratable", true},
            {"sprinkleType", 2},
            {"isCustomPitcher", false},
            {"customPitcherType", 0},
            {"isCustomCup", false},
            {"customCupType", 0}};
}

// An in-memory table asset with its lists split, as start-up leaves it.
inline Engine::Ref<LevelsData> Table(const std::vector<nlohmann::json>& levels, nlohmann::json extra = {}) {
    auto asset = Engine::ScriptableObject::CreateInstance<LevelsData>();
    // The default argument is a null value, not an object, so it is replaced by an empty one. The
    // levels are set last and win over a "levels" key in the extra settings.
    nlohmann::json document = extra.is_object() ? extra : nlohmann::json::object();
    document["levels"] = levels;
    LevelsData::FromJson(*asset, document);
    asset->FilterLevels();
    return asset;
}

inline std::vector<std::string> Pictures(const std::vector<std::shared_ptr<LevelInfo>>& levels) {
    std::vector<std::string> names;
    // Entries must not be null, as each is dereferenced for its name.
    for (const auto& level : levels) names.push_back(Core::EnumName(level->surfacePictureType));
    return names;
}

}  // namespace LevelTests
