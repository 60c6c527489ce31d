// Data asset of the toppings: icons and decoration templates per topping, and the sprinkling timing.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/enums/EnumNames.h"
#include "engine/objects/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/ScriptableObject.h"
#include "gameplay/SprinkleType.h"

struct LevelInfo;

class SprinkleData : public Engine::ScriptableObject {
public:
    static constexpr const char* MenuName = "Data/Sprinkle";
    static constexpr const char* FileName = "Data_Sprinkle";

    // The kind of decoration object a topping's template carries.
    enum class SprinkleActionType {
        None = 0,
        Animated = 1,
        ParticleSystem = 2,
    };

    struct SprinkleIconInfo {
        Engine::Ref<Engine::Texture2D> mainImage;  // shop, gacha and chest screens
        Engine::Ref<Engine::Texture2D> rimImage;   // the sprinkle choice buttons
    };

    struct Info {
        std::string path;  // resources path of the decoration object's template, without extension
        SprinkleActionType sprinkleActionType = SprinkleActionType::ParticleSystem;
        float vibrationFrequency = 0.0f;  // least seconds between two selection haptics while it runs
        bool isStatic = true;             // an animated topping sits on the cup rather than on the surface
        // Authoring: deletes the path's extension text wherever it occurs.
        void RemoveExtension();
    };

    // A type without an icon entry is KeyNotFoundException.
    Engine::Ref<Engine::Texture2D> GetIcon(SprinkleType type) const;
    Engine::Ref<Engine::Texture2D> GetIconWithRim(SprinkleType type) const;
    // Exception "No sprinkle with such type" for a type without an entry.
    std::shared_ptr<Info> GetSprinkleInfoByType(SprinkleType type) const;
    // A new list: empty for a level whose topping is None, else that topping's one entry.
    std::vector<std::shared_ptr<Info>> GetSprinklesSequenceByLevelInfo(const LevelInfo& levelInfo) const;

    float SprinklingTime() const { return sprinklingTime; }
    float VibrationDelay() const { return vibrationDelay; }

    // {"sprinklesIcons": {"Cinnamon": {"mainImage": path, "rimImage": path}}, "sprinkles": {"Cinnamon":
    //  {"path": .., "sprinkleActionType": "ParticleSystem", "vibrationFrequency": .., "isStatic": true}},
    //  "sprinklingTime": .., "vibrationDelay": ..}
    static void FromJson(SprinkleData& asset, const nlohmann::json& document);

private:
    std::map<SprinkleType, SprinkleIconInfo> sprinklesIcons;
    std::map<SprinkleType, std::shared_ptr<Info>> sprinkles;
    float sprinklingTime = 0.0f;  // seconds a particle topping runs
    float vibrationDelay = 0.0f;  // seconds before its haptics switch on, and after it ends before they switch off
};

BREWDOCK_ENUM_MEMBERS(SprinkleData::SprinkleActionType, None, Animated, ParticleSystem)
