// Reading the rate-us settings asset.
#include "game/progress/RateUsData.h"

#include "engine/resources/Resources.h"
#include "gameplay/AssetJson.h"

// Overwrites the asset's fields one by one from the document, passing each field's current value
// as its fallback.
void RateUsData::FromJson(RateUsData& asset, const nlohmann::json& document) {
    using namespace AssetJson;
    // The field readers treat a non-object as having no keys, so without this an array would load
    // as plain defaults.
    RequireObject(document, "RateUsData");
    asset.isRateUsEnable = Bool(document, "isRateUsEnable", asset.isRateUsEnable);
    asset.firstLevelToShowAfter = Int(document, "firstLevelToShowAfter", asset.firstLevelToShowAfter);
    asset.levelsShowDelay = Int(document, "levelsShowDelay", asset.levelsShowDelay);
    asset.storeHost = String(document, "storeHost", asset.storeHost);
}

void RateUsData::RegisterAsset() { Engine::Resources::RegisterJsonAsset<RateUsData>(&FromJson); }
