// Distortion settings lookup and loading.
#include "gameplay/CommonDistortionSettings.h"

#include "core/errors/Exception.h"
#include "gameplay/AssetJson.h"

// Looks up distortion settings by type in a map that FromJson fills, so before loading each lookup
// throws. The returned reference points into that map and must not be kept across another load.
const DistortionSettings& CommonDistortionSettings::GetDistortionSettingsByType(DistortionType type) const {
    auto found = settings.find(type);
    if (found == settings.end()) throw Core::KeyNotFoundException();
    return found->second;
}

void CommonDistortionSettings::FromJson(CommonDistortionSettings& asset, const nlohmann::json& document) {
    AssetJson::RequireObject(document, "CommonDistortionSettings");
    // The whole map is replaced, so types from an earlier load that the new document lacks are
    // gone afterwards.
    asset.settings = AssetJson::EnumMap<DistortionType, DistortionSettings>(
        document, "settings", [](const nlohmann::json& value, std::string_view field) {
            const auto& entry = AssetJson::RequireObject(value, field);
            DistortionSettings settings;
            // Both multipliers pass 0 as their fallback, not a neutral 1.
            settings.progressPixelMultiplier = AssetJson::Float(entry, "progressPixelMultiplier", 0.0f);
            settings.resultPixelMultiplier = AssetJson::Float(entry, "resultPixelMultiplier", 0.0f);
            settings.milkMaterial =
                AssetJson::Asset<Engine::Material>(entry, "milkMaterial", "CommonDistortionSettings");
            return settings;
        });
}
