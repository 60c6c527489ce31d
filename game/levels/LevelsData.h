// Data asset of the level table: the asset's own levels, the remote table that replaces them, the reward, bonus,
// no-thanks and fast-launch settings and the regular customers' queue; the regular and bonus lists are split from
// the active table once at start-up.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "engine/resources/ScriptableObject.h"
#include "game/cafe/CharacterType.h"
#include "game/levels/FastLaunchType.h"
#include "game/levels/LevelInfo.h"

class LevelsData : public Engine::ScriptableObject {
public:
    static constexpr const char* MenuName = "Data/Levels";
    static constexpr const char* FileName = "Data_Levels";

    using LevelList = std::vector<std::shared_ptr<LevelInfo>>;

    // The regular levels when there are any, else the whole active table.
    const LevelList& Levels() const;
    const LevelList& BonusLevels() const { return bonusLevels; }
    // The repeating sequence of regular customers; never empty.
    const std::vector<CharacterType>& QueueCharacters() const { return queueCharacters; }
    // The remote table when it holds levels, else the asset's own.
    const LevelList& GetAllLevels() const;
    // The regular level at the counter, cycling (a negative counter too); none when the active table is empty.
    std::shared_ptr<LevelInfo> GetCurrentLevelInfo(int levelCounter) const;

    // The enumeration shares the getter's name, so this class spells the type ::FastLaunchType.
    ::FastLaunchType FastLaunchType() const { return fastLaunchType; }  // default FirstLaunch
    int MaxMoneyReward() const { return maxMoneyReward; }               // money for a perfect drawing; 250
    // Score thresholds of one, two and three stars: three ascending numbers (default 0.3, 0.6, 0.9).
    const std::vector<float>& CountStarsByPercentProgress() const { return countStarsByPercentProgress; }
    int FixedMoneyReward() const { return fixedMoneyReward; }                    // 100
    int ThresholdMoneyReward() const { return thresholdMoneyReward; }            // 50
    int MoneyMultiplier() const { return moneyMultiplier; }                      // 2
    int StarsCountReward() const { return starsCountReward; }                    // stars a paid video adds; 3
    float BorderLosePercent() const { return borderLosePercent; }                // stored only; 0.1
    float NoThanksButtonShowDelay() const { return noThanksButtonShowDelay; }    // seconds; 2
    int BonusMoneyMultiplier() const { return bonusMoneyMultiplier; }            // 5
    int StartBonusAtLevel() const { return startBonusAtLevel; }                  // 1-based; 3
    int ShowBonusLevelEveryLevels() const { return showBonusLevelEveryLevels; }  // never below 0; 6

    // A JSON array of levels becomes the remote table ("[]" brings the asset's own back); "null" changes nothing.
    // Text that is not a table the level flow can play logs "Failed to parse json:\n{0}\n{1}" (the text, the
    // error) and keeps the previous table. The lists are split by FilterLevels.
    void UpdateLevels(std::string_view json);
    // Stores the five numbers, then the thresholds when the text is three ascending numbers; otherwise logs
    // "Failed to parse json:\n{0}\n{1}" and keeps the previous thresholds.
    void UpdateLevelRewardSettingsFrom(int maxMoneyReward, int fixedMoneyReward, int thresholdMoneyReward,
                                       int moneyMultiplier, float borderLosePercent, std::string_view thresholdsJson);
    void UpdateNoThanksButtonShowDelaySetting(float seconds);
    void UpdateFastLaunchType(::FastLaunchType type);
    // A quoted member name or a member's number; anything else logs "Failed to parse json:\n{0}\n{1}" and keeps
    // the previous type.
    void UpdateFastLaunchType(std::string_view json);
    // An interval below 0 keeps all three previous settings and logs an error.
    void UpdateBonusLevelParams(int bonusMoneyMultiplier, int startBonusAtLevel, int showBonusLevelEveryLevels);

    // maxMoneyReward times the score (0..1), rounded down: 0.999 of 250 is 249.
    int GetMoneyReward(float score) const;

    // Rebuilds the regular and bonus lists from the active table, in table order.
    void FilterLevels();

    // {"levels": [level, ...], "countStarsByPercentProgress": [0.3, 0.6, 0.9], "maxMoneyReward", "fixedMoneyReward",
    //  "thresholdMoneyReward", "moneyMultiplier", "borderLosePercent", "starsCountReward", "queueCharacters":
    //  ["Unicorn", ...], "bonusMoneyMultiplier", "startBonusAtLevel", "showBonusLevelEveryLevels",
    //  "noThanksButtonShowDelay", "fastLaunchType": "FirstLaunch"}; each level as the remote table writes it.
    // Levels or thresholds the level flow cannot use are refused as the remote ones are (logged, defaults kept);
    // an empty queueCharacters or a value that does not fit throws FormatException, which drops the asset.
    static void FromJson(LevelsData& asset, const nlohmann::json& document);
    // Makes the engine load this asset type from its JSON files; start-up calls it before the first load.
    static void RegisterAsset();

    // One level as the table writes it: enumerations by member name, except the topping, pitcher and cup, which
    // are numbers; only defined members are accepted. A level that does not fit throws FormatException.
    static std::shared_ptr<LevelInfo> ReadLevel(const nlohmann::json& value);

private:
    bool TrySetThresholds(const nlohmann::json& thresholds);
    bool TrySetBonusLevelParams(int multiplier, int startAtLevel, int everyLevels);

    LevelList levels;
    int maxMoneyReward = 250;
    std::vector<float> countStarsByPercentProgress{0.3f, 0.6f, 0.9f};
    int fixedMoneyReward = 100;
    int thresholdMoneyReward = 50;
    int moneyMultiplier = 2;
    float borderLosePercent = 0.1f;
    int starsCountReward = 3;
    std::vector<CharacterType> queueCharacters{CharacterType::Unicorn, CharacterType::Police, CharacterType::Ugly,
                                               CharacterType::Hipster};
    int bonusMoneyMultiplier = 5;
    int startBonusAtLevel = 3;
    int showBonusLevelEveryLevels = 6;
    float noThanksButtonShowDelay = 2.0f;
    ::FastLaunchType fastLaunchType = ::FastLaunchType::FirstLaunch;
    LevelList cachedLevels;
    LevelList levelsWithoutBonusLevels;
    LevelList bonusLevels;
};
