// Data asset of the collectible key: its flight path per trajectory type and how it sits and moves over the drink.
#pragma once

#include <map>
#include <nlohmann/json.hpp>

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/resources/ScriptableObject.h"
#include "game/levels/KeyTrajectoryData.h"
#include "game/levels/KeyTrajectoryType.h"

class KeysData : public Engine::ScriptableObject {
public:
    static constexpr const char* MenuName = "Data/Keys";
    static constexpr const char* FileName = "Data_Keys";

    // "In game key settings".
    struct InGameKeySettings {
        float groundOffsetY = 0.0f;  // the key's height over the drink
        bool isRotationEnabled = false;
        float rotationDuration = 1.0f;   // seconds per turn
        Engine::Vector3 keyEulerAngles;  // the fixed rotation while the key does not turn
        bool isFloatingEnabled = false;
        float floatingOffsetY = 0.0f;   // the bobbing depth
        float floatingDuration = 1.0f;  // seconds per bob
    };

    // The path of that type. A type without a live path fails with Exception "[KeysData]: {type} not found in
    // data!".
    Engine::Ref<KeyTrajectoryData> GetKeyTrajectoryDataByType(KeyTrajectoryType type) const;
    InGameKeySettings GameKeySettings() const { return inGameKeySettings; }  // a copy
    // Replaces the path of that type or adds it (the path-authoring tools).
    void AddKeyTrajectoryData(KeyTrajectoryType type, Engine::Ref<KeyTrajectoryData> data);

    // {"keysTrajectories": {"Path1": <KeyTrajectoryData path>, ...}, "inGameKeySettings": {"groundOffsetY",
    //  "isRotationEnabled", "rotationDuration", "keyEulerAngles": {"x","y","z"}, "isFloatingEnabled",
    //  "floatingOffsetY", "floatingDuration"}}.
    static void FromJson(KeysData& asset, const nlohmann::json& document);
    // Registers this asset type and its path assets with the engine's loaders.
    static void RegisterAsset();

private:
    std::map<KeyTrajectoryType, Engine::Ref<KeyTrajectoryData>> keysTrajectories;
    InGameKeySettings inGameKeySettings;
};
