// Data asset of the level table: the asset's own levels, the remote table that replaces them, the star thresholds
// and the bonus-level rhythm; the regular and bonus lists are split from the active table once at start-up.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "engine/resources/ScriptableObject.h"
#include "game/levels/LevelInfo.h"

class LevelsData : public Engine::ScriptableObject {
public:
    static constexpr const char* MenuName = "Data/Levels";
    static constexpr const char* FileName = "Data_Levels";

    // The regular levels when there are any, else the whole active table.
    const std::vector<std::shared_ptr<LevelInfo>>& Levels() const;
    const std::vector<std::shared_ptr<LevelInfo>>& BonusLevels() const { return bonusLevels; }
    // The remote table when it holds levels, else the asset's own.
    const std::vector<std::shared_ptr<LevelInfo>>& GetAllLevels() const;

    // Score thresholds of one, two and three stars, ascending (default 0.3, 0.6, 0.9).
    const std::vector<float>& CountStarsByPercentProgress() const { return countStarsByPercentProgress; }
    int StartBonusAtLevel() const { return startBonusAtLevel; }                  // 1-based; default 3
    int ShowBonusLevelEveryLevels() const { return showBonusLevelEveryLevels; }  // default 6

    // A JSON array of levels becomes the remote table; "null" changes nothing; text that is not a valid table
    // logs "Failed to parse json:\n{0}\n{1}" and keeps the previous one. The lists are split by FilterLevels.
    void UpdateLevels(std::string_view json);
    // Rebuilds the regular and bonus lists from the active table, in table order.
    void FilterLevels();

    // {"levels": [level, ...], "countStarsByPercentProgress": [0.3, 0.6, 0.9], "startBonusAtLevel": 3,
    //  "showBonusLevelEveryLevels": 6}; each level as the remote table writes it.
    static void FromJson(LevelsData& asset, const nlohmann::json& document);
    // Makes the engine load this asset type from its JSON files; start-up calls it before the first load.
    static void RegisterAsset();

    // One level as the table writes it: enumerations by member name, except the topping, pitcher and cup, which
    // are numbers; only defined members are accepted. A level that does not fit throws FormatException.
    static std::shared_ptr<LevelInfo> ReadLevel(const nlohmann::json& value);

private:
    std::vector<std::shared_ptr<LevelInfo>> levels;
    std::vector<float> countStarsByPercentProgress{0.3f, 0.6f, 0.9f};
    int startBonusAtLevel = 3;
    int showBonusLevelEveryLevels = 6;
    std::vector<std::shared_ptr<LevelInfo>> cachedLevels;
    std::vector<std::shared_ptr<LevelInfo>> levelsWithoutBonusLevels;
    std::vector<std::shared_ptr<LevelInfo>> bonusLevels;
};
