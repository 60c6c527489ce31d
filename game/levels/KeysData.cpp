// Looking up the key's paths and reading the key asset.
#include "game/levels/KeysData.h"

#include <string>
#include <utility>

#include "core/errors/Exception.h"
#include "engine/resources/Resources.h"
#include "gameplay/AssetJson.h"

// Holds the lookup side and the JSON side of the key asset. RegisterAsset hands FromJson to the
// engine's resource loader, and FromJson fills the path map and the in-game settings.
// GetKeyTrajectoryDataByType then serves paths from that map, which AddKeyTrajectoryData can also
// change.
Engine::Ref<KeyTrajectoryData> KeysData::GetKeyTrajectoryDataByType(KeyTrajectoryType type) const {
    auto found = keysTrajectories.find(type);
    // An entry whose asset is gone counts as missing: there is no path to fly.
    if (found == keysTrajectories.end() || !found->second) {
        throw Core::Exception("[KeysData]: " + Core::EnumName(type) + " not found in data!");
    }
    return found->second;
}

// An empty reference is stored as readily as a live one, and a later lookup of that type then
// throws.
void KeysData::AddKeyTrajectoryData(KeyTrajectoryType type, Engine::Ref<KeyTrajectoryData> data) {
    keysTrajectories.insert_or_assign(type, std::move(data));
}

void KeysData::FromJson(KeysData& asset, const nlohmann::json& document) {
    using namespace AssetJson;
    RequireObject(document, "KeysData");
    // The map is assigned whole, so paths added before the read do not survive it.
    asset.keysTrajectories = EnumMap<KeyTrajectoryType, Engine::Ref<KeyTrajectoryData>>(
        document, "keysTrajectories", [](const Json& value, std::string_view field) {
            if (!value.is_string()) Fail(field, "is not a resource path");
            // Asset reads a named field of an object, so the bare string "a" is wrapped as
            // {"asset": "a"} first.
            return Asset<KeyTrajectoryData>(Json{{"asset", value}}, "asset", "KeysData");
        });
    auto found = document.find("inGameKeySettings");
    // The settings block is optional: without it the paths just read stay and the settings keep
    // their present values.
    if (found == document.end() || found->is_null()) return;
    const auto& settings = RequireObject(*found, "inGameKeySettings");
    auto& key = asset.inGameKeySettings;
    key.groundOffsetY = Float(settings, "groundOffsetY", key.groundOffsetY);
    key.isRotationEnabled = Bool(settings, "isRotationEnabled", key.isRotationEnabled);
    key.rotationDuration = Float(settings, "rotationDuration", key.rotationDuration);
    key.keyEulerAngles = Vector3Value(settings, "keyEulerAngles", key.keyEulerAngles);
    key.isFloatingEnabled = Bool(settings, "isFloatingEnabled", key.isFloatingEnabled);
    key.floatingOffsetY = Float(settings, "floatingOffsetY", key.floatingOffsetY);
    key.floatingDuration = Float(settings, "floatingDuration", key.floatingDuration);
}

void KeysData::RegisterAsset() {
    KeyTrajectoryData::RegisterAsset();
    Engine::Resources::RegisterJsonAsset<KeysData>(&KeysData::FromJson);
}
