// Choosing the floating messages' texts and reading their asset.
#include "game/presentation/FloatingMessagesData.h"

#include "engine/math/Random.h"
#include "engine/resources/Resources.h"
#include "gameplay/AssetJson.h"

namespace {

// Reads the message asset from JSON and answers which text, effect and timings belong to a message
// type. FromJson fills the maps and lists through the local helpers, which fail on a value of the
// wrong kind, and the const lookups then read them. RandomOf makes the draw for perfect and star
// texts alike. An empty list gives it no index to draw, so it returns an empty text, while the
// star lookup catches that case earlier and answers with its own not-found text.
std::string RandomOf(const std::vector<std::string>& texts) {
    if (texts.empty()) return {};
    return texts[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(texts.size())))];
}

std::vector<std::string> Texts(const nlohmann::json& value, std::string_view field) {
    if (!value.is_array()) AssetJson::Fail(field, "is not a list of texts");
    std::vector<std::string> texts;
    for (const auto& text : value) {
        if (!text.is_string()) AssetJson::Fail(field, "holds something that is not a text");
        texts.push_back(text.get<std::string>());
    }
    return texts;
}

std::map<int, std::vector<std::string>> TextsByStars(const nlohmann::json& document, std::string_view key) {
    std::map<int, std::vector<std::string>> result;
    auto found = document.find(key);
    // A key that is absent or null gives an empty map, so each star count then ends in the
    // not-found text.
    if (found == document.end() || found->is_null()) return result;
    if (!found->is_object()) AssetJson::Fail(key, "is not an object");
    for (auto it = found->begin(); it != found->end(); ++it) {
        const std::string field = std::string(key) + "." + it.key();
        size_t used = 0;
        int stars = 0;
        try {
            stars = std::stoi(it.key(), &used);
        } catch (const std::exception&) {
            // Text that is not a number and a number too large for int both throw, and a zero here
            // sends them to the same failure below.
            used = 0;
        }
        // The whole key has to be consumed, because stoi stops quietly at the first character it
        // cannot use: "2x" parses as 2 with one character used out of two, and is refused.
        if (used == 0 || used != it.key().size()) AssetJson::Fail(field, "is not keyed by a star count");
        // Keys are compared as numbers from here on, so "03" and "3" share one entry and the one
        // read later replaces the other.
        result[stars] = Texts(it.value(), field);
    }
    return result;
}

// Keys left out keep the values of the settings passed in. Both callers pass none, so a type's own
// entry falls back to the struct's defaults and not to messageSettings: {"showDuration": 2} gives
// 0.3, 2 and 0.3 seconds whatever messageSettings holds.
FloatingMessagesData::Settings SettingsValue(const nlohmann::json& value, std::string_view field,
                                             FloatingMessagesData::Settings settings = {}) {
    using namespace AssetJson;
    RequireObject(value, field);
    settings.appearDuration = Float(value, "appearDuration", settings.appearDuration);
    settings.showDuration = Float(value, "showDuration", settings.showDuration);
    settings.hideDuration = Float(value, "hideDuration", settings.hideDuration);
    settings.easeShow = static_cast<Engine::Ease>(Int(value, "easeShow", static_cast<int>(settings.easeShow)));
    settings.easeHide = static_cast<Engine::Ease>(Int(value, "easeHide", static_cast<int>(settings.easeHide)));
    return settings;
}

}  // namespace

const FloatingMessagesData::Settings& FloatingMessagesData::SettingsOf(Type type) const {
    auto found = settingsByType.find(type);
    // The reference points into this asset, so it must not be kept past the asset or a change of
    // its maps.
    return found == settingsByType.end() ? messageSettings : found->second;
}

std::string FloatingMessagesData::GePerfectMessage() const { return RandomOf(perfectMessages); }

std::string FloatingMessagesData::GetMessage(Type type, int countStars) const {
    return GetRandomMessagesOnCountStars(type == Type::CoffeeResult ? coffeeResultMessages : characterResultMessages,
                                         countStars);
}

std::string FloatingMessagesData::GetRandomMessagesOnCountStars(const std::map<int, std::vector<std::string>>& messages,
                                                                int countStars) {
    // Only the exact count matches. With texts for 1 and 3 stars, a count of 2 gives "NOT FOUND
    // MESSAGE ON STARS 2" and no neighbouring count is tried.
    auto found = messages.find(countStars);
    // A star count listed without texts has nothing to choose from either.
    if (found == messages.end() || found->second.empty()) {
        return "NOT FOUND MESSAGE ON STARS " + std::to_string(countStars);
    }
    return RandomOf(found->second);
}

std::string FloatingMessagesData::GetEffectPath(Type type) const {
    auto found = effectsByMessageType.find(type);
    return found == effectsByMessageType.end() ? std::string() : found->second;
}

// Fields are assigned one after another, so a failure in a later part leaves the earlier ones
// already changed; such an asset must not be used.
void FloatingMessagesData::FromJson(FloatingMessagesData& asset, const nlohmann::json& document) {
    using namespace AssetJson;
    RequireObject(document, "FloatingMessagesData");
    if (auto found = document.find("perfectMessages"); found != document.end() && !found->is_null()) {
        asset.perfectMessages = Texts(*found, "perfectMessages");
    }
    asset.coffeeResultMessages = TextsByStars(document, "coffeeResultMessages");
    asset.characterResultMessages = TextsByStars(document, "characterResultMessages");
    asset.effectsByMessageType =
        EnumMap<Type, std::string>(document, "effectsByMessageType", [](const Json& value, std::string_view field) {
            // Only the kind of value is checked here. Whether a template exists at the path does
            // not show until it is loaded.
            if (!value.is_string()) Fail(field, "is not a path");
            return value.get<std::string>();
        });
    if (auto found = document.find("messageSettings"); found != document.end() && !found->is_null()) {
        asset.messageSettings = SettingsValue(*found, "messageSettings");
    }
    asset.settingsByType =
        EnumMap<Type, Settings>(document, "settingsByType",
                                [](const Json& value, std::string_view field) { return SettingsValue(value, field); });
}

void FloatingMessagesData::RegisterAsset() { Engine::Resources::RegisterJsonAsset<FloatingMessagesData>(&FromJson); }
