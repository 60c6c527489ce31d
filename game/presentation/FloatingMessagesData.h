// Data asset of the floating messages: the texts by message type and star count, the effect shown with each type
// and the show and hide timings.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/enums/EnumNames.h"
#include "engine/resources/ScriptableObject.h"
#include "engine/tween/Ease.h"

class FloatingMessagesData : public Engine::ScriptableObject {
public:
    static constexpr const char* FileName = "Data_FloatingMessages";

    enum class Type : int32_t {
        None = 0,
        Perfect = 1,          // while drawing, a liquid's mask is filled
        CoffeeResult = 2,     // the drink's verdict
        CharacterResult = 3,  // the customer's verdict
    };

    struct Settings {
        float appearDuration = 0.3f;  // seconds
        float showDuration = 1.2f;
        float hideDuration = 0.3f;
        Engine::Ease easeShow = Engine::Ease::OutBack;
        Engine::Ease easeHide = Engine::Ease::InBack;
    };

    std::vector<std::string> perfectMessages;
    std::map<int, std::vector<std::string>> coffeeResultMessages;  // by star count
    std::map<int, std::vector<std::string>> characterResultMessages;
    std::map<Type, std::string> effectsByMessageType;  // resource path of an effect template
    std::map<Type, Settings> settingsByType;
    Settings messageSettings;  // for a type without its own entry

    // The type's own settings, else messageSettings.
    float AppearDuration(Type type) const { return SettingsOf(type).appearDuration; }
    float ShowDuration(Type type) const { return SettingsOf(type).showDuration; }
    float HideDuration(Type type) const { return SettingsOf(type).hideDuration; }
    Engine::Ease EaseShow(Type type) const { return SettingsOf(type).easeShow; }
    Engine::Ease EaseHide(Type type) const { return SettingsOf(type).easeHide; }
    const Settings& SettingsOf(Type type) const;

    // A uniformly random text of perfectMessages (Engine::Random); "" when there is none.
    std::string GePerfectMessage() const;
    // From the CoffeeResult texts for CoffeeResult, the CharacterResult texts for any other type.
    std::string GetMessage(Type type, int countStars) const;
    // A uniformly random text for the star count, or "NOT FOUND MESSAGE ON STARS <count>" when it has none.
    static std::string GetRandomMessagesOnCountStars(const std::map<int, std::vector<std::string>>& messages,
                                                     int countStars);
    // The type's effect template, or "".
    std::string GetEffectPath(Type type) const;

    // {"perfectMessages": [...], "coffeeResultMessages": {"0": [...], ...}, "characterResultMessages": {...},
    //  "effectsByMessageType": {"CoffeeResult": "<path>"}, "settingsByType": {"Perfect": {settings}},
    //  "messageSettings": {settings}}, settings being {"appearDuration", "showDuration", "hideDuration",
    // "easeShow", "easeHide"} with the eases as the tweening library's numbers. Absent keys keep the defaults; a
    // value that does not fit throws FormatException, which drops the asset.
    static void FromJson(FloatingMessagesData& asset, const nlohmann::json& document);
    static void RegisterAsset();
};

BREWDOCK_ENUM_MEMBERS(FloatingMessagesData::Type, None, Perfect, CoffeeResult, CharacterResult)
