// Topping lookups and reading the asset.
#include "gameplay/SprinkleData.h"

#include "core/errors/Exception.h"
#include "game/levels/LevelInfo.h"
#include "gameplay/AssetJson.h"
#include "gameplay/ResourcePathText.h"

// Fills the topping tables from JSON and answers lookups in them by type. FromJson replaces both
// maps and the two timings, and the getters read the maps with find, so a missing type throws
// instead of gaining an empty entry. Info entries are handed out as shared pointers to the asset's
// own objects, so a change made through one is seen by every holder.
void SprinkleData::Info::RemoveExtension() { path = ResourcePathText::RemoveExtension(path); }

Engine::Ref<Engine::Texture2D> SprinkleData::GetIcon(SprinkleType type) const {
    auto found = sprinklesIcons.find(type);
    if (found == sprinklesIcons.end()) throw Core::KeyNotFoundException();
    return found->second.mainImage;
}

Engine::Ref<Engine::Texture2D> SprinkleData::GetIconWithRim(SprinkleType type) const {
    auto found = sprinklesIcons.find(type);
    if (found == sprinklesIcons.end()) throw Core::KeyNotFoundException();
    return found->second.rimImage;
}

std::shared_ptr<SprinkleData::Info> SprinkleData::GetSprinkleInfoByType(SprinkleType type) const {
    auto found = sprinkles.find(type);
    // An entry holding a null pointer counts as missing, so callers can use the result without a
    // null check.
    if (found == sprinkles.end() || !found->second) throw Core::Exception("No sprinkle with such type");
    return found->second;
}

std::vector<std::shared_ptr<SprinkleData::Info>> SprinkleData::GetSprinklesSequenceByLevelInfo(
    const LevelInfo& levelInfo) const {
    std::vector<std::shared_ptr<Info>> sequence;
    // Only None gives an empty list. A level naming a topping without an entry gets the exception
    // from GetSprinkleInfoByType, not an empty sequence.
    if (levelInfo.sprinkleType != SprinkleType::None) sequence.push_back(GetSprinkleInfoByType(levelInfo.sprinkleType));
    return sequence;
}

void SprinkleData::FromJson(SprinkleData& asset, const nlohmann::json& document) {
    using namespace AssetJson;
    RequireObject(document, "SprinkleData");
    // The new map is complete before it is assigned, so an exception while reading an entry leaves
    // the old icons in place.
    asset.sprinklesIcons = EnumMap<SprinkleType, SprinkleIconInfo>(
        document, "sprinklesIcons", [](const nlohmann::json& value, std::string_view field) {
            const auto& entry = RequireObject(value, field);
            SprinkleIconInfo icons;
            icons.mainImage = Texture(entry, "mainImage", "SprinkleData");
            icons.rimImage = Texture(entry, "rimImage", "SprinkleData");
            return icons;
        });
    asset.sprinkles = EnumMap<SprinkleType, std::shared_ptr<Info>>(
        document, "sprinkles", [](const nlohmann::json& value, std::string_view field) {
            const auto& entry = RequireObject(value, field);
            auto info = std::make_shared<Info>();
            info->path = ResourcePath(entry, "path", "SprinkleData");
            // The last arguments here and below equal the member initialisers of Info; keep the
            // two in step.
            info->sprinkleActionType = Enum(entry, "sprinkleActionType", SprinkleActionType::ParticleSystem);
            info->vibrationFrequency = Float(entry, "vibrationFrequency", 0.0f);
            info->isStatic = Bool(entry, "isStatic", true);
            return info;
        });
    asset.sprinklingTime = Float(document, "sprinklingTime", 0.0f);
    asset.vibrationDelay = Float(document, "vibrationDelay", 0.0f);
}
