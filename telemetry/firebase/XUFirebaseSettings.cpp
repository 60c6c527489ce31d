// Reading the Firebase settings asset.
#include "telemetry/firebase/XUFirebaseSettings.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"

namespace Modules::Firebase {

namespace {

// Writes the field only when the key exists with a fitting JSON type. Every T other than
// std::string takes the integer branch, so 300 is stored, while 300.5 or "300" leaves the field as
// it was.
template <class T>
void Read(const nlohmann::json& object, const char* key, T& field) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) field = it->get<std::string>();
    } else {
        if (it->is_number_integer()) field = it->get<T>();
    }
}

}  // namespace

void XUFirebaseSettings::RegisterAsset() {
    Engine::Resources::RegisterJsonAsset<XUFirebaseSettings>(
        [](XUFirebaseSettings& settings, const nlohmann::json& json) {
            if (!json.is_object()) return;
            Read(json, "cacheExpiration", settings.cacheExpiration);
            Read(json, "firebaseIdFetchRetryDelay", settings.firebaseIdFetchRetryDelay);
            Read(json, "firebaseMessagingTopic", settings.firebaseMessagingTopic);
            auto values = json.find("defaultValues");
            // Comes after the single fields are read, so a missing or malformed list does not cost
            // their values.
            if (values == json.end() || !values->is_array()) return;
            for (const auto& entry : *values) {
                // One bad entry is skipped and the rest still load. An object with only "key": "a"
                // is kept, with empty value and description.
                if (!entry.is_object()) continue;
                RemoteConfigDefaultValue value;
                Read(entry, "key", value.key);
                Read(entry, "value", value.value);
                Read(entry, "description", value.description);
                settings.defaultValues.push_back(std::move(value));
            }
        });
}

}  // namespace Modules::Firebase
