// Data asset of the distortion settings per distortion type; the surface data picks the current entry.
#pragma once

#include <map>
#include <nlohmann/json.hpp>

#include "engine/resources/ScriptableObject.h"
#include "gameplay/DistortionSettings.h"
#include "gameplay/DistortionType.h"

class CommonDistortionSettings : public Engine::ScriptableObject {
public:
    static constexpr const char* MenuName = "Settings/CommonDistortionSettings";
    static constexpr const char* FileName = "CommonDistortionSettings";

    // The entry of type; a type without one is KeyNotFoundException.
    const DistortionSettings& GetDistortionSettingsByType(DistortionType type) const;
    bool HasDistortionSettings(DistortionType type) const { return settings.count(type) != 0; }

    // {"settings": {"ClampedSpread": {"progressPixelMultiplier": 1, "resultPixelMultiplier": 1,
    //  "milkMaterial": "<material resource path>"}, ...}}
    static void FromJson(CommonDistortionSettings& asset, const nlohmann::json& document);

private:
    std::map<DistortionType, DistortionSettings> settings;
};
