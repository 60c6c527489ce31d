// Theme lookups and reading the asset.
#include "gameplay/ThemesData.h"

#include "gameplay/AssetJson.h"

// Holds each theme's colours, filled from JSON by FromJson and looked up by type. The returned
// pointer shares the stored entry, so changing it changes the theme for everyone.
std::shared_ptr<ThemeInfo> ThemesData::GetThemeInfoByType(ThemeType type) const {
    auto found = themesSettings.find(type);
    return found == themesSettings.end() ? nullptr : found->second;
}

void ThemesData::FromJson(ThemesData& asset, const nlohmann::json& document) {
    AssetJson::RequireObject(document, "ThemesData");
    // The whole map is replaced, not merged, and only after every entry has been read.
    asset.themesSettings = AssetJson::EnumMap<ThemeType, std::shared_ptr<ThemeInfo>>(
        document, "themesSettings", [](const nlohmann::json& value, std::string_view field) {
            const auto& entry = AssetJson::RequireObject(value, field);
            auto info = std::make_shared<ThemeInfo>();
            info->backgroundColor = AssetJson::ColorValue(entry, "backgroundColor", Engine::Color::clear);
            info->backgroundShadowColor = AssetJson::ColorValue(entry, "backgroundShadowColor", Engine::Color::clear);
            return info;
        });
}
