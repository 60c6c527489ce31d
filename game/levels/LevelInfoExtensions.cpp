// Reading a level's picture, theme, surface and liquids.
#include "game/levels/LevelInfoExtensions.h"

#include "core/errors/Exception.h"
#include "game/flow/Data.h"

SurfacePictureType LevelInfoExtensions::GetSurfacePictureType(const LevelInfo& level) {
    return level.surfacePictureType;
}

ThemeType LevelInfoExtensions::GetThemeType(const LevelInfo& level) { return level.themeType; }

CoffeeSurfaceType LevelInfoExtensions::GetCoffeeSurfaceType(const LevelInfo& level) { return level.surfaceType; }

const std::vector<LiquidType>& LevelInfoExtensions::GetLevelLiquids(const LevelInfo& level) {
    levelLiquids.clear();
    auto surface = Data::CoffeeSurface();
    if (!surface) throw Core::InvalidOperationException("The coffee surface data is not loaded.");
    const auto picture = surface->GetPictureInfo(GetSurfacePictureType(level));
    if (picture.masksInfos) {
        for (const auto& mask : *picture.masksInfos) levelLiquids.push_back(mask->liquidType);
    }
    return levelLiquids;
}
