// A level's values as the game uses them: what a developer tool forces comes before what the level says.
#pragma once

#include <vector>

#include "game/levels/LevelInfo.h"
#include "gameplay/LiquidType.h"

class LevelInfoExtensions {
public:
    LevelInfoExtensions() = delete;

    // The UA service forces no picture, theme or surface yet, so these give the level's own values.
    static SurfacePictureType GetSurfacePictureType(const LevelInfo& level);
    static ThemeType GetThemeType(const LevelInfo& level);
    static CoffeeSurfaceType GetCoffeeSurfaceType(const LevelInfo& level);

    // The liquid of each mask of the level's picture (CoffeeSurfaceData.GetPictureInfo), in mask order. One
    // shared list, cleared and refilled by every call: a caller that keeps it copies it first. The picture
    // lookup's failures reach the caller with the list left empty; without a loaded coffee surface asset it is
    // InvalidOperationException.
    static const std::vector<LiquidType>& GetLevelLiquids(const LevelInfo& level);

private:
    static inline std::vector<LiquidType> levelLiquids;
};
