// Data asset of the level themes: the background colours of each theme.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/resources/ScriptableObject.h"
#include "gameplay/ThemeType.h"

struct ThemeInfo {
    Engine::Color backgroundColor;
    Engine::Color backgroundShadowColor;
};

class ThemesData : public Engine::ScriptableObject {
public:
    static constexpr const char* MenuName = "Data/Themes";
    static constexpr const char* FileName = "Data_Themes";

    // None when the theme has no entry.
    std::shared_ptr<ThemeInfo> GetThemeInfoByType(ThemeType type) const;

    // {"themesSettings": {"First": {"backgroundColor": {...}, "backgroundShadowColor": {...}}, ...}}
    static void FromJson(ThemesData& asset, const nlohmann::json& document);

private:
    std::map<ThemeType, std::shared_ptr<ThemeInfo>> themesSettings;
};
