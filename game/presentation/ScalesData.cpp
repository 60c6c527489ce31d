// Reading the button scale assets.
#include "game/presentation/ScalesData.h"

#include <algorithm>

#include "engine/resources/Resources.h"
#include "gameplay/AssetJson.h"

// Reads the button scales from JSON, either as a single ScaleData asset or as a ScalesData set
// keyed by kind. The set passes each entry to the same ScaleData reader, so both forms share their
// defaults and limits, and GetScaleData looks the result up by kind.
void ScaleData::FromJson(ScaleData& asset, const nlohmann::json& document) {
    using namespace AssetJson;
    RequireObject(document, "ScaleData");
    asset.ease = static_cast<Engine::Ease>(Int(document, "ease", static_cast<int>(asset.ease)));
    asset.duration = RangedFloat(document, "duration", asset.duration, 0.0f, 5.0f);
    asset.scale = Vector2Value(document, "scale", asset.scale);
}

void ScaleData::RegisterAsset() { Engine::Resources::RegisterJsonAsset<ScaleData>(&FromJson); }

Engine::Ref<ScaleData> ScalesData::GetScaleData(ScaleType type) const {
    auto found = scalesData.find(type);
    return found == scalesData.end() ? Engine::Ref<ScaleData>() : found->second;
}

void ScalesData::FromJson(ScalesData& asset, const nlohmann::json& document) {
    using namespace AssetJson;
    RequireObject(document, "ScalesData");
    asset.scalesData = EnumMap<ScaleType, Engine::Ref<ScaleData>>(
        document, "scalesData", [](const Json& value, std::string_view field) {
            RequireObject(value, field);
            // Each entry starts from a new instance, so nothing carries over from the one before:
            // {"duration": 9} becomes 5 seconds with the OutQuad ease and scale (1, 1).
            auto scale = Engine::ScriptableObject::CreateInstance<ScaleData>();
            scale->SetName(std::string(field));
            ScaleData::FromJson(*scale, value);
            return scale;
        });
}

void ScalesData::RegisterAsset() {
    ScaleData::RegisterAsset();
    Engine::Resources::RegisterJsonAsset<ScalesData>(&FromJson);
}
