// A level's values as the game uses them: what a developer tool forces comes before what the level says.
#pragma once

#include <vector>

#include "game/levels/LevelInfo.h"
#include "gameplay/LiquidType.h"

class LevelInfoExtensions {
public:
    LevelInfoExtensions() = delete;

    // The UA service's forced picture, theme or surface (Services::Ua) when one is forced, else the level's own.
    static SurfacePictureType GetSurfacePictureType(const LevelInfo& level);
    static ThemeType GetThemeType(const LevelInfo& level);
    static CoffeeSurfaceType GetCoffeeSurfaceType(const LevelInfo& level);
    // The forced customer, else None: the level's own customer is not consulted, since the queue treats None as
    // "no forced customer" and picks its own.
    static CharacterType GetCharacterType(const LevelInfo& level);

    // The liquid of each mask of the level's picture (CoffeeSurfaceData.GetPictureInfo), in mask order. One
    // shared list, cleared and refilled by every call: a caller that keeps it copies it first. The picture
    // lookup's failures reach the caller with the list left empty; without a loaded coffee surface asset it is
    // InvalidOperationException.
    static const std::vector<LiquidType>& GetLevelLiquids(const LevelInfo& level);

private:
    static inline std::vector<LiquidType> levelLiquids;
};
