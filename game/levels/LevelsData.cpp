// Reading the level table and its settings, refusing what the level flow cannot use, and splitting the table
// into regular and bonus levels.
#include "game/levels/LevelsData.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "engine/resources/Resources.h"
#include "game/levels/CyclicIndex.h"
#include "gameplay/AssetJson.h"

namespace {

using AssetJson::Json;

// Numbers are kept only when they name a member, so a table can never smuggle in a topping, pitcher or cup
// that no data covers.
template <class E>
E DefinedNumber(const Json& object, std::string_view key, E fallback) {
    // An absent key and an explicit null both give the fallback, so only a value that is really
    // there can be refused. The find result is dereferenced only after that check.
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) return fallback;
    if (!found->is_number_integer()) AssetJson::Fail(key, "is not an integer: " + found->dump());
    // The cast comes before the check because IsDefined works on the enumeration. The value is
    // therefore not to be used until the next line has accepted it.
    const auto value = static_cast<E>(found->get<int>());
    if (!Core::IsDefined(value)) AssetJson::Fail(key, "is not a member number: " + found->dump());
    return value;
}

// One bad entry throws out of the whole read, so a caller gets the complete list in table order or
// nothing. An empty array is accepted and gives an empty list.
LevelsData::LevelList ReadLevels(const Json& array, std::string_view field) {
    if (!array.is_array()) AssetJson::Fail(field, "is not an array");
    LevelsData::LevelList result;
    result.reserve(array.size());
    for (const auto& value : array) result.push_back(LevelsData::ReadLevel(value));
    return result;
}

// A table the level flow can play: every level's road reads its tools, and the first choice of a player with 0
// stars must find a regular level (the whole table stands in when none is regular). An empty table is no table.
void RequirePlayable(const LevelsData::LevelList& table) {
    // Bonus levels must have tools too. The loop also finds out whether a regular level exists,
    // which has to be known for the whole table before reachability can be judged.
    bool anyRegular = false;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i]->tools.empty()) {
            // The index counts from 0 over the whole table, bonus levels included, so it matches
            // the position in the JSON array.
            throw Core::FormatException("Level " + std::to_string(i) + " of the table has no tools.");
        }
        anyRegular = anyRegular || !table[i]->isBonus;
    }
    // When a regular level exists, only regular ones count: a bonus level with needStars 0 beside
    // a single regular level with needStars 5 is refused. In a table of bonus levels alone, one
    // with needStars 0 is enough. The empty table has to pass, because UpdateLevels uses it to
    // drop the remote table.
    const bool reachable = table.empty() || std::any_of(table.begin(), table.end(), [&](const auto& level) {
                               return (!anyRegular || !level->isBonus) && level->needStars <= 0;
                           });
    if (!reachable) throw Core::FormatException("The table has no regular level a player with 0 stars can reach.");
}

// Three ascending numbers: the star count reads exactly these.
std::vector<float> ReadThresholds(const Json& value) {
    if (!value.is_array() || value.size() != 3) throw Core::FormatException("The thresholds are not three numbers.");
    std::vector<float> thresholds;
    for (const auto& entry : value) {
        if (!entry.is_number()) throw Core::FormatException("The thresholds are not three numbers.");
        thresholds.push_back(entry.get<float>());
    }
    // The comparison is strict, so 0.3, 0.3, 0.9 is refused. It runs on the values already
    // narrowed to float, the form in which they are stored.
    if (!(thresholds[0] < thresholds[1] && thresholds[1] < thresholds[2])) {
        throw Core::FormatException("The thresholds are not ascending.");
    }
    return thresholds;
}

// Bad remote or asset values must show in every build, so the engine log rather than the debug-only one.
void LogParseError(std::string_view text, const std::exception_ptr& error) {
    // The error arrives as an exception_ptr so that one helper serves every catch-all block.
    // Callers take it with std::current_exception() inside the handler, where it is still set.
    Engine::Debug::LogError("Failed to parse json:\n" + std::string(text) + "\n" + Core::DescribeException(error));
}

}  // namespace

std::shared_ptr<LevelInfo> LevelsData::ReadLevel(const Json& value) {
    const auto& object = AssetJson::RequireObject(value, "level");
    auto level = std::make_shared<LevelInfo>();
    level->needStars = AssetJson::Int(object, "needStars", 0);
    level->characterType = AssetJson::Enum(object, "characterType", CharacterType::None);
    level->surfacePictureType = AssetJson::Enum(object, "surfacePictureType", SurfacePictureType::None);
    level->themeType = AssetJson::Enum(object, "themeType", ThemeType::First);
    level->surfaceType = AssetJson::Enum(object, "surfaceType", CoffeeSurfaceType::Brown);
    level->keyTrajectoryType = AssetJson::Enum(object, "keyTrajectoryType", KeyTrajectoryType::None);
    // Missing or null tools leave the list empty without an error here; RequirePlayable is what
    // refuses such a level later. The order of the array is kept.
    if (auto tools = object.find("tools"); tools != object.end() && !tools->is_null()) {
        if (!tools->is_array()) AssetJson::Fail("tools", "is not an array");
        for (const auto& entry : *tools) {
            const auto& tool = AssetJson::RequireObject(entry, "tools");
            level->tools.push_back({AssetJson::Enum(tool, "toolType", CoffeeToolType::None),
                                    AssetJson::Enum(tool, "moveType", PitcherMoveType::None)});
        }
    }
    level->isBonus = AssetJson::Bool(object, "isBonus", false);
    level->isDecoratable = AssetJson::Bool(object, "isDecoratable", false);
    level->sprinkleType = DefinedNumber(object, "sprinkleType", SprinkleType::None);
    level->isCustomPitcher = AssetJson::Bool(object, "isCustomPitcher", false);
    level->customPitcherType = DefinedNumber(object, "customPitcherType", PitcherType::None);
    level->isCustomCup = AssetJson::Bool(object, "isCustomCup", false);
    level->customCupType = DefinedNumber(object, "customCupType", CupType::None);
    return level;
}

// The fallback covers two cases: FilterLevels has not run yet, or it found only bonus levels. The
// result refers to a member list, so do not hold it across UpdateLevels or FilterLevels.
const LevelsData::LevelList& LevelsData::Levels() const {
    return levelsWithoutBonusLevels.empty() ? GetAllLevels() : levelsWithoutBonusLevels;
}

const LevelsData::LevelList& LevelsData::GetAllLevels() const { return cachedLevels.empty() ? levels : cachedLevels; }

std::shared_ptr<LevelInfo> LevelsData::GetCurrentLevelInfo(int levelCounter) const {
    const auto& regular = Levels();
    // Must come before the index is computed, since there is no position to cycle to in an empty
    // list.
    if (regular.empty()) return nullptr;
    // With 5 regular levels, counter 7 gives index 2. The caller shares the table's own LevelInfo,
    // so a change to it shows everywhere.
    return regular[CyclicIndex(levelCounter, regular.size())];
}

// The new table is read and checked in a local and moved in only at the end, so a failure at any
// step leaves cachedLevels untouched.
void LevelsData::UpdateLevels(std::string_view json) {
    try {
        const auto document = Json::parse(json);
        // Null has to leave here, because ReadLevels would refuse it as not being an array and log
        // an error.
        if (document.is_null()) return;
        auto table = ReadLevels(document, "levels");
        RequirePlayable(table);
        // Only the active table changes. The regular and bonus lists still hold the previous
        // levels until FilterLevels runs again.
        cachedLevels = std::move(table);
    } catch (...) {
        LogParseError(json, std::current_exception());
    }
}

void LevelsData::UpdateLevelRewardSettingsFrom(int maxMoney, int fixedMoney, int thresholdMoney, int multiplier,
                                               float borderLose, std::string_view thresholdsJson) {
    // The numbers are stored before the thresholds are parsed, so they stay in force even when the
    // thresholds text is refused.
    maxMoneyReward = maxMoney;
    fixedMoneyReward = fixedMoney;
    thresholdMoneyReward = thresholdMoney;
    moneyMultiplier = multiplier;
    borderLosePercent = borderLose;
    try {
        countStarsByPercentProgress = ReadThresholds(Json::parse(thresholdsJson));
    } catch (...) {
        LogParseError(thresholdsJson, std::current_exception());
    }
}

void LevelsData::UpdateNoThanksButtonShowDelaySetting(float seconds) { noThanksButtonShowDelay = seconds; }

void LevelsData::UpdateFastLaunchType(::FastLaunchType type) { fastLaunchType = type; }

void LevelsData::UpdateFastLaunchType(std::string_view json) {
    try {
        // The text must be JSON, so a member name needs its own quotes: "FirstLaunch" with them is
        // read as a string, while the bare word fails to parse and is logged.
        const auto value = Json::parse(json);
        ::FastLaunchType type{};
        if (value.is_string()) {
            if (!AssetJson::TryEnumByName(value.get_ref<const std::string&>(), type)) {
                throw Core::FormatException("Not a FastLaunchType name.");
            }
        } else if (value.is_number_integer()) {
            type = static_cast<::FastLaunchType>(value.get<int>());
            if (!Core::IsDefined(type)) throw Core::FormatException("Not a FastLaunchType number.");
        } else {
            throw Core::FormatException("Not a FastLaunchType name or number.");
        }
        fastLaunchType = type;
    } catch (...) {
        LogParseError(json, std::current_exception());
    }
}

bool LevelsData::TrySetBonusLevelParams(int multiplier, int startAtLevel, int everyLevels) {
    // The customer queue places bonus customers every interval + 1 places, so the interval must not go below 0.
    if (everyLevels < 0) {
        Engine::Debug::LogError("[LevelsData]: showBonusLevelEveryLevels " + std::to_string(everyLevels) +
                                " is below 0; keeping the bonus settings.");
        return false;
    }
    // The three settings change together or not at all, which is why the check comes first. An
    // interval of 0 is allowed.
    bonusMoneyMultiplier = multiplier;
    startBonusAtLevel = startAtLevel;
    showBonusLevelEveryLevels = everyLevels;
    return true;
}

void LevelsData::UpdateBonusLevelParams(int multiplier, int startAtLevel, int everyLevels) {
    TrySetBonusLevelParams(multiplier, startAtLevel, everyLevels);
}

int LevelsData::GetMoneyReward(float score) const {
    // In single precision, as the reward has always been counted.
    return static_cast<int>(std::floor(static_cast<float>(maxMoneyReward) * score));
}

void LevelsData::FilterLevels() {
    LevelList regular;
    LevelList bonus;
    // Reads GetAllLevels rather than Levels, which after an earlier split would return the regular
    // levels alone and lose the bonus ones. Both lists share the LevelInfo objects with the table.
    for (const auto& level : GetAllLevels()) (level->isBonus ? bonus : regular).push_back(level);
    levelsWithoutBonusLevels = std::move(regular);
    bonusLevels = std::move(bonus);
}

// Each setting passes its present value as the fallback, so a key left out keeps the default. Only
// the asset's own table is filled here; the bonus list stays empty until FilterLevels runs.
void LevelsData::FromJson(LevelsData& asset, const Json& document) {
    using namespace AssetJson;
    RequireObject(document, "LevelsData");
    if (auto found = document.find("levels"); found != document.end() && !found->is_null()) {
        // Outside the try on purpose: a level that cannot be read throws out of FromJson, while a
        // readable table that fails RequirePlayable is only logged.
        auto table = ReadLevels(*found, "levels");
        try {
            RequirePlayable(table);
            asset.levels = std::move(table);
        } catch (...) {
            LogParseError(found->dump(), std::current_exception());
        }
    }
    if (auto found = document.find("countStarsByPercentProgress"); found != document.end() && !found->is_null()) {
        try {
            // Unlike the levels, thresholds of the wrong shape are caught here as well, so they
            // never stop the rest of the asset from loading.
            asset.countStarsByPercentProgress = ReadThresholds(*found);
        } catch (...) {
            LogParseError(found->dump(), std::current_exception());
        }
    }
    asset.maxMoneyReward = Int(document, "maxMoneyReward", asset.maxMoneyReward);
    asset.fixedMoneyReward = Int(document, "fixedMoneyReward", asset.fixedMoneyReward);
    asset.thresholdMoneyReward = Int(document, "thresholdMoneyReward", asset.thresholdMoneyReward);
    asset.moneyMultiplier = Int(document, "moneyMultiplier", asset.moneyMultiplier);
    asset.borderLosePercent = Float(document, "borderLosePercent", asset.borderLosePercent);
    asset.starsCountReward = Int(document, "starsCountReward", asset.starsCountReward);
    if (auto found = document.find("queueCharacters"); found != document.end() && !found->is_null()) {
        if (!found->is_array()) Fail("queueCharacters", "is not an array");
        // The regular customers cycle through this list, so an empty one could never name a customer.
        if (found->empty()) Fail("queueCharacters", "is empty");
        std::vector<CharacterType> queue;
        // Order and repeats are kept, so a customer listed twice comes twice in each round.
        for (const auto& entry : *found) queue.push_back(EnumByName<CharacterType>(entry, "queueCharacters"));
        asset.queueCharacters = std::move(queue);
    }
    // A negative interval is logged and leaves all three bonus settings as they were, and reading
    // goes on with the next key.
    asset.TrySetBonusLevelParams(Int(document, "bonusMoneyMultiplier", asset.bonusMoneyMultiplier),
                                 Int(document, "startBonusAtLevel", asset.startBonusAtLevel),
                                 Int(document, "showBonusLevelEveryLevels", asset.showBonusLevelEveryLevels));
    asset.noThanksButtonShowDelay = Float(document, "noThanksButtonShowDelay", asset.noThanksButtonShowDelay);
    asset.fastLaunchType = Enum(document, "fastLaunchType", asset.fastLaunchType);
}

void LevelsData::RegisterAsset() { Engine::Resources::RegisterJsonAsset<LevelsData>(&LevelsData::FromJson); }
