// Data asset of the customers: each kind's template, sounds and faces, and the settings of the queue at the counter.
#pragma once

#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/resources/ScriptableObject.h"
#include "game/cafe/CharacterType.h"
#include "game/cafe/characters/CharacterEmotionsSettings.h"

class CharactersData : public Engine::ScriptableObject {
public:
    static constexpr const char* FileName = "Data_Characters";

    // The sound keys every customer kind chooses its greeting and reactions from.
    static constexpr std::array<std::string_view, 18> characterSounds{
        "customer_strange_emotion_hello", "customer_girl_hello",
        "customer_boy_motion_Hello",      "customer_women_hello",
        "customer_man_emotion_hello",     "customer_corvessa_hello",
        "customer_corvessa_star_1",       "customer_corvessa_star_2",
        "customer_corvessa_star_3",       "applause",
        "customer_feemale_hello",         "customer_feemale_star_1",
        "customer_feemale_star_2",        "customer_feemale_star_3",
        "customer_vampire_hello",         "customer_vampire_1_star",
        "customer_vampire_2_star",        "customer_vampire_3_star"};

    struct CharacterSoundInfo {
        std::string helloSoundKey{characterSounds[0]};
        std::string OneStarSoundKey;  // "" plays nothing
        std::string TwoStarsSoundKey;
        std::string ThreeStarsSoundKey;
    };

    std::map<CharacterType, std::string> charactersPaths;  // resource path of each kind's template
    std::map<CharacterType, CharacterSoundInfo> charactersSoundInfos;
    std::map<CharacterType, Engine::Ref<CharacterEmotionsSettings>> charactersEmotions;

    // Character queue.
    int QueueCharactersCount() const { return queueCharactersCount; }
    float KickActiveCharacterAfterSeconds() const { return kickActiveCharacterAfterSeconds; }
    float WaitNextCharacterSeconds() const { return waitNextCharacterSeconds; }
    float DistanceBetweenCharacters() const { return distanceBetweenCharacters; }  // world units along the path
    float MoveCharacterSpeed() const { return moveCharacterSpeed; }                // world units per second
    float ShowHelloCharacterDurationPercent() const { return showHelloCharacterDurationPercent; }
    float CreatePoofEffectBeforeDistancePercent() const { return createPoofEffectBeforeDistancePercent; }

    // A kind without an entry is KeyNotFoundException naming it.
    const std::string& GetCharacterPath(CharacterType type) const;
    const CharacterSoundInfo& GetCharacterSoundInfo(CharacterType type) const;
    // None for a kind without faces: it keeps its template's.
    Engine::Ref<CharacterEmotionsSettings> GetEmotionSettingsByCharacter(CharacterType type) const;

    // {"charactersPaths": {"<kind>": "<template path>"}, "charactersSoundInfos": {"<kind>": {"helloSoundKey",
    //  "OneStarSoundKey", "TwoStarsSoundKey", "ThreeStarsSoundKey"}}, "charactersEmotions": {"<kind>": "<path of a
    //  CharacterEmotionsSettings>"}, "queueCharactersCount", "kickActiveCharacterAfterSeconds",
    //  "waitNextCharacterSeconds", "distanceBetweenCharacters", "moveCharacterSpeed",
    //  "showHelloCharacterDurationPercent", "createPoofEffectBeforeDistancePercent"}; kinds by member name, the two
    // shares limited to 0..1. Absent keys keep the defaults; a value that does not fit throws FormatException,
    // which drops the asset.
    static void FromJson(CharactersData& asset, const nlohmann::json& document);
    static void RegisterAsset();

    // Tests and tools set the queue directly.
    void SetQueue(int count, float distance, float speed) {
        queueCharactersCount = count;
        distanceBetweenCharacters = distance;
        moveCharacterSpeed = speed;
    }
    void SetQueueDelays(float kickAfter, float waitNext) {
        kickActiveCharacterAfterSeconds = kickAfter;
        waitNextCharacterSeconds = waitNext;
    }
    void SetCreatePoofEffectBeforeDistancePercent(float value) { createPoofEffectBeforeDistancePercent = value; }

private:
    int queueCharactersCount = 3;
    float kickActiveCharacterAfterSeconds = 0.5f;
    float waitNextCharacterSeconds = 0.3f;
    float distanceBetweenCharacters = 20.0f;
    float moveCharacterSpeed = 40.0f;
    float showHelloCharacterDurationPercent = 0.5f;
    float createPoofEffectBeforeDistancePercent = 0.5f;
};
