// Reading the level table and splitting it into regular and bonus levels.
#include "game/levels/LevelsData.h"

#include <string>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "engine/resources/Resources.h"
#include "gameplay/AssetJson.h"

namespace {

using AssetJson::Json;

// Numbers are kept only when they name a member, so a table can never smuggle in a topping, pitcher or cup
// that no data covers.
template <class E>
E DefinedNumber(const Json& object, std::string_view key, E fallback) {
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) return fallback;
    if (!found->is_number_integer()) AssetJson::Fail(key, "is not an integer: " + found->dump());
    const auto value = static_cast<E>(found->get<int>());
    if (!Core::IsDefined(value)) AssetJson::Fail(key, "is not a member number: " + found->dump());
    return value;
}

std::vector<std::shared_ptr<LevelInfo>> ReadLevels(const Json& array, std::string_view field) {
    if (!array.is_array()) AssetJson::Fail(field, "is not an array");
    std::vector<std::shared_ptr<LevelInfo>> result;
    result.reserve(array.size());
    for (const auto& value : array) result.push_back(LevelsData::ReadLevel(value));
    return result;
}

}  // namespace

std::shared_ptr<LevelInfo> LevelsData::ReadLevel(const Json& value) {
    const auto& object = AssetJson::RequireObject(value, "level");
    auto level = std::make_shared<LevelInfo>();
    level->needStars = AssetJson::Int(object, "needStars", 0);
    level->surfacePictureType = AssetJson::Enum(object, "surfacePictureType", SurfacePictureType::None);
    level->themeType = AssetJson::Enum(object, "themeType", ThemeType::First);
    level->surfaceType = AssetJson::Enum(object, "surfaceType", CoffeeSurfaceType::Brown);
    level->keyTrajectoryType = AssetJson::Enum(object, "keyTrajectoryType", KeyTrajectoryType::None);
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

const std::vector<std::shared_ptr<LevelInfo>>& LevelsData::Levels() const {
    return levelsWithoutBonusLevels.empty() ? GetAllLevels() : levelsWithoutBonusLevels;
}

const std::vector<std::shared_ptr<LevelInfo>>& LevelsData::GetAllLevels() const {
    return cachedLevels.empty() ? levels : cachedLevels;
}

void LevelsData::UpdateLevels(std::string_view json) {
    try {
        const auto document = Json::parse(json);
        if (document.is_null()) return;
        cachedLevels = ReadLevels(document, "levels");
    } catch (...) {
        // A bad remote table must show in every build, so the engine log rather than the debug-only one.
        Engine::Debug::LogError("Failed to parse json:\n" + std::string(json) + "\n" +
                                Core::DescribeException(std::current_exception()));
    }
}

void LevelsData::FilterLevels() {
    std::vector<std::shared_ptr<LevelInfo>> regular;
    std::vector<std::shared_ptr<LevelInfo>> bonus;
    for (const auto& level : GetAllLevels()) (level->isBonus ? bonus : regular).push_back(level);
    levelsWithoutBonusLevels = std::move(regular);
    bonusLevels = std::move(bonus);
}

void LevelsData::FromJson(LevelsData& asset, const Json& document) {
    AssetJson::RequireObject(document, "LevelsData");
    if (auto found = document.find("levels"); found != document.end() && !found->is_null()) {
        asset.levels = ReadLevels(*found, "levels");
    }
    if (auto found = document.find("countStarsByPercentProgress"); found != document.end() && !found->is_null()) {
        if (!found->is_array() || found->size() < 3) {
            AssetJson::Fail("countStarsByPercentProgress", "is not a list of three thresholds");
        }
        std::vector<float> thresholds;
        for (const auto& entry : *found) {
            if (!entry.is_number()) AssetJson::Fail("countStarsByPercentProgress", "holds a non-number");
            thresholds.push_back(entry.get<float>());
        }
        asset.countStarsByPercentProgress = std::move(thresholds);
    }
    asset.startBonusAtLevel = AssetJson::Int(document, "startBonusAtLevel", asset.startBonusAtLevel);
    asset.showBonusLevelEveryLevels =
        AssetJson::Int(document, "showBonusLevelEveryLevels", asset.showBonusLevelEveryLevels);
}

void LevelsData::RegisterAsset() { Engine::Resources::RegisterJsonAsset<LevelsData>(&LevelsData::FromJson); }
