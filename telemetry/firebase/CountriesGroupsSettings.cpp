// Reading the country-groups settings asset.
#include "telemetry/firebase/CountriesGroupsSettings.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"

namespace Modules::Firebase {

// Registers a loader that fills the settings' group map from JSON, walking from the root object to
// each named group and its two arrays. A part of the wrong type is left out while the rest is
// still read.
void CountriesGroupsSettings::RegisterAsset() {
    Engine::Resources::RegisterJsonAsset<CountriesGroupsSettings>(
        [](CountriesGroupsSettings& settings, const nlohmann::json& json) {
            if (!json.is_object()) return;
            auto groups = json.find("CountriesGroups");
            if (groups == json.end() || !groups->is_object()) return;
            for (const auto& [name, entry] : groups->items()) {
                if (!entry.is_object()) continue;
                // A group whose list is absent or not an array is still added, with that list
                // empty.
                auto group = std::make_shared<CountryGroup>();
                if (auto codes = entry.find("CountryCode"); codes != entry.end() && codes->is_array()) {
                    for (const auto& code : *codes) {
                        // The type is checked first because get throws on a mismatch.
                        if (code.is_string()) group->CountryCode.push_back(code.get<std::string>());
                    }
                }
                if (auto values = entry.find("RevenueValue"); values != entry.end() && values->is_array()) {
                    for (const auto& value : *values) {
                        // Whole numbers pass as well as fractions, so 5 and 0.5 both load.
                        if (value.is_number()) group->RevenueValue.push_back(value.get<float>());
                    }
                }
                settings.CountriesGroups.Set(name, group);
            }
        });
}

}  // namespace Modules::Firebase
