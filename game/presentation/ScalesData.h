// Data asset of the button press and release scale animations, by kind.
#pragma once

#include <map>
#include <nlohmann/json.hpp>

#include "engine/objects/Ref.h"
#include "engine/resources/ScriptableObject.h"
#include "game/presentation/ScaleData.h"
#include "game/presentation/ScaleType.h"

class ScalesData : public Engine::ScriptableObject {
public:
    static constexpr const char* MenuName = "Data/Scales/Scales";
    static constexpr const char* FileName = "Data_Scales";

    std::map<ScaleType, Engine::Ref<ScaleData>> scalesData;

    // None when the kind has no entry.
    Engine::Ref<ScaleData> GetScaleData(ScaleType type) const;

    // {"scalesData": {"ButtonPointerUp": {ScaleData document}, ...}}. A value that does not fit throws
    // FormatException, which drops the asset.
    static void FromJson(ScalesData& asset, const nlohmann::json& document);
    // Registers both scale asset types.
    static void RegisterAsset();
};
