// One level of the level table: its customer, picture, look, tools, topping and custom cup and pitcher.
#pragma once

#include <vector>

#include "game/cafe/CharacterType.h"
#include "game/levels/KeyTrajectoryType.h"
#include "gameplay/CoffeeSurfaceType.h"
#include "gameplay/CoffeeToolType.h"
#include "gameplay/CupType.h"
#include "gameplay/PitcherMoveType.h"
#include "gameplay/PitcherType.h"
#include "gameplay/SprinkleType.h"
#include "gameplay/SurfacePictureType.h"
#include "gameplay/ThemeType.h"

// One stage tool of a level and how it is moved.
struct LevelToolInfo {
    CoffeeToolType toolType = CoffeeToolType::None;
    PitcherMoveType moveType = PitcherMoveType::None;
};

struct LevelInfo {
    int needStars = 0;
    CharacterType characterType = CharacterType::None;  // a bonus level's customer; regular ones come from the queue
    SurfacePictureType surfacePictureType = SurfacePictureType::None;  // also the key of the saved best score
    ThemeType themeType = ThemeType::First;
    CoffeeSurfaceType surfaceType = CoffeeSurfaceType::Brown;
    KeyTrajectoryType keyTrajectoryType = KeyTrajectoryType::None;
    std::vector<LevelToolInfo> tools;
    bool isBonus = false;
    bool isDecoratable = false;
    SprinkleType sprinkleType = SprinkleType::None;
    bool isCustomPitcher = false;
    PitcherType customPitcherType = PitcherType::None;
    bool isCustomCup = false;
    CupType customCupType = CupType::None;
};
