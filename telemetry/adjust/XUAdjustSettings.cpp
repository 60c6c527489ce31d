// Reading the Adjust settings asset and building its event-token map.
#include "telemetry/adjust/XUAdjustSettings.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "framework/helpers/CustomDebug.h"

namespace Modules::Adjust {

namespace {

// Loads the Adjust settings from JSON and answers lookups on the singleton. The registered loader
// fills the fields and the event list in file order; the first call to Tokens turns that list into
// a map by event name, which EventTokens then shares with every caller. The list must therefore be
// complete before the first lookup, as later additions never reach the map.
void ReadText(const nlohmann::json& object, const char* key, std::string& field) {
    auto it = object.find(key);
    if (it != object.end() && it->is_string()) field = it->get<std::string>();
}

}  // namespace

void XUAdjustSettings::RegisterAsset() {
    Engine::Resources::RegisterJsonAsset<XUAdjustSettings>([](XUAdjustSettings& settings, const nlohmann::json& json) {
        if (!json.is_object()) return;
        ReadText(json, "appToken", settings.appToken);
        if (auto flag = json.find("isDesignedForFamilies"); flag != json.end() && flag->is_boolean()) {
            settings.isDesignedForFamilies = flag->get<bool>();
        }
        ReadText(json, "universalLinkURLSchemes", settings.universalLinkURLSchemes);
        ReadText(json, "universalLinkAssociatedDomains", settings.universalLinkAssociatedDomains);
        auto list = json.find("eventTokenList");
        // The token list is read last, so returning here loses none of the other fields.
        if (list == json.end() || !list->is_array()) return;
        for (const auto& entry : *list) {
            if (!entry.is_object()) continue;
            EventTokenStruct token;
            ReadText(entry, "eventName", token.eventName);
            ReadText(entry, "eventToken", token.eventToken);
            // An entry lacking its name or token is still added, with an empty text in that place.
            settings.eventTokenList.push_back(std::move(token));
        }
    });
}

std::string XUAdjustSettings::AppToken() { return Instance()->appToken; }
bool XUAdjustSettings::IsDesignedForFamilies() { return Instance()->isDesignedForFamilies; }
std::string XUAdjustSettings::UniversalLinkURLSchemes() { return Instance()->universalLinkURLSchemes; }
std::string XUAdjustSettings::UniversalLinkAssociatedDomains() { return Instance()->universalLinkAssociatedDomains; }
const std::map<std::string, std::string>& XUAdjustSettings::EventTokens() { return Instance()->Tokens(); }

const std::map<std::string, std::string>& XUAdjustSettings::Tokens() {
    // Concurrent first callers wait here until the map is complete; afterwards it is only read, so
    // the returned reference needs no lock.
    std::call_once(eventTokensBuilt, [this] {
        ++tokenBuilds;
        for (const auto& [name, token] : eventTokenList) {
            // The emplace never overwrites: with "win" listed first as "a" and then as "b", "a"
            // stays and the second is logged.
            if (!eventTokens.emplace(name, token).second) {
                General::CustomDebug::LogError("[AdjustManager] eventToken with name: " + name + " already exists!");
            }
        }
    });
    return eventTokens;
}

}  // namespace Modules::Adjust
