// Looking customers up by kind and reading their asset.
#include "game/cafe/characters/CharactersData.h"

#include "core/errors/Exception.h"
#include "engine/resources/Resources.h"
#include "gameplay/AssetJson.h"

namespace {

// Fills a customers' asset from JSON and answers lookups by kind. FromJson reads three tables
// keyed by kind and then the queue settings, and RegisterAsset hands it to the resource system as
// the loader. A missing path or sound entry throws, whereas missing emotion settings are an
// ordinary case and give an empty reference.
constexpr std::string_view Owner = "CharactersData";

// Returns a reference into the table itself, valid only until that entry is removed or the table
// is replaced, as FromJson does.
template <class Value>
const Value& Required(const std::map<CharacterType, Value>& table, CharacterType type) {
    auto found = table.find(type);
    if (found == table.end()) {
        throw Core::KeyNotFoundException("The given key '" + Core::EnumName(type) +
                                         "' was not present in the dictionary.");
    }
    return found->second;
}

// A missing greeting falls back to the struct's default, the first of characterSounds. The star
// keys pass no fallback of their own.
CharactersData::CharacterSoundInfo ReadSounds(const nlohmann::json& value, std::string_view field) {
    using namespace AssetJson;
    RequireObject(value, field);
    CharactersData::CharacterSoundInfo info;
    info.helloSoundKey = String(value, "helloSoundKey", info.helloSoundKey);
    info.OneStarSoundKey = String(value, "OneStarSoundKey");
    info.TwoStarsSoundKey = String(value, "TwoStarsSoundKey");
    info.ThreeStarsSoundKey = String(value, "ThreeStarsSoundKey");
    return info;
}

}  // namespace

const std::string& CharactersData::GetCharacterPath(CharacterType type) const {
    return Required(charactersPaths, type);
}

const CharactersData::CharacterSoundInfo& CharactersData::GetCharacterSoundInfo(CharacterType type) const {
    return Required(charactersSoundInfos, type);
}

Engine::Ref<CharacterEmotionsSettings> CharactersData::GetEmotionSettingsByCharacter(CharacterType type) const {
    auto found = charactersEmotions.find(type);
    return found == charactersEmotions.end() ? Engine::Ref<CharacterEmotionsSettings>() : found->second;
}

// Writes straight into the asset, so an exception midway leaves the fields read before it already
// changed.
void CharactersData::FromJson(CharactersData& asset, const nlohmann::json& document) {
    using namespace AssetJson;
    RequireObject(document, Owner);
    asset.charactersPaths =
        EnumMap<CharacterType, std::string>(document, "charactersPaths", [](const Json& value, std::string_view field) {
            // Checked before wrapping so that the error names the table's field. The wrapping
            // itself is needed because ResourcePath reads a named key from an object, not a bare
            // string.
            if (!value.is_string()) Fail(field, "is not a path");
            return ResourcePath(Json{{"path", value}}, "path", Owner);
        });
    asset.charactersSoundInfos =
        EnumMap<CharacterType, CharacterSoundInfo>(document, "charactersSoundInfos", &ReadSounds);
    asset.charactersEmotions = EnumMap<CharacterType, Engine::Ref<CharacterEmotionsSettings>>(
        document, "charactersEmotions", [](const Json& value, std::string_view field) {
            if (!value.is_string()) Fail(field, "is not a path");
            return Asset<CharacterEmotionsSettings>(Json{{"path", value}}, "path", Owner);
        });
    // From here on the asset's current value serves as the fallback for an absent key.
    asset.queueCharactersCount = Int(document, "queueCharactersCount", asset.queueCharactersCount);
    asset.kickActiveCharacterAfterSeconds =
        Float(document, "kickActiveCharacterAfterSeconds", asset.kickActiveCharacterAfterSeconds);
    asset.waitNextCharacterSeconds = Float(document, "waitNextCharacterSeconds", asset.waitNextCharacterSeconds);
    asset.distanceBetweenCharacters = Float(document, "distanceBetweenCharacters", asset.distanceBetweenCharacters);
    asset.moveCharacterSpeed = Float(document, "moveCharacterSpeed", asset.moveCharacterSpeed);
    // A share of a whole, hence the 0 to 1 limits, which the plain Float settings above do not
    // have.
    asset.showHelloCharacterDurationPercent =
        RangedFloat(document, "showHelloCharacterDurationPercent", asset.showHelloCharacterDurationPercent, 0.0f, 1.0f);
    asset.createPoofEffectBeforeDistancePercent = RangedFloat(document, "createPoofEffectBeforeDistancePercent",
                                                              asset.createPoofEffectBeforeDistancePercent, 0.0f, 1.0f);
}

void CharactersData::RegisterAsset() { Engine::Resources::RegisterJsonAsset<CharactersData>(&FromJson); }
