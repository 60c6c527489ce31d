// A level's values as the game reads them, and the liquids of its picture in one shared, refilled list.
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "game/flow/Data.h"
#include "game/levels/LevelInfoExtensions.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

LevelInfo LevelOf(SurfacePictureType picture) {
    LevelInfo level;
    level.surfacePictureType = picture;
    level.themeType = ThemeType::Six;
    level.surfaceType = CoffeeSurfaceType::Pancake;
    return level;
}

TEST(LevelInfoExtensions, WithoutOverridesTheLevelsOwnValuesAreUsed) {
    const auto level = LevelOf(SurfacePictureType::Bat);
    EXPECT_EQ(LevelInfoExtensions::GetSurfacePictureType(level), SurfacePictureType::Bat);
    EXPECT_EQ(LevelInfoExtensions::GetThemeType(level), ThemeType::Six);
    EXPECT_EQ(LevelInfoExtensions::GetCoffeeSurfaceType(level), CoffeeSurfaceType::Pancake);
}

TEST(LevelInfoExtensions, TheLiquidsAreThePicturesMasksInOrderInOneSharedList) {
    GameplayTests::ContentWorld content;
    Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
    Data::Initialize();
    const auto& first = LevelInfoExtensions::GetLevelLiquids(LevelOf(SurfacePictureType::Smile1));
    EXPECT_EQ(first, (std::vector<LiquidType>{LiquidType::Milk, LiquidType::Coffee, LiquidType::Chocolate}));
    const auto copy = first;
    const auto& second = LevelInfoExtensions::GetLevelLiquids(LevelOf(SurfacePictureType::Heart));
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second, (std::vector<LiquidType>{LiquidType::Milk}));
    EXPECT_EQ(copy.size(), 3u);  // a caller's copy is its own
}

TEST(LevelInfoExtensions, AMissingPictureFailsWithTheListLeftEmpty) {
    GameplayTests::ContentWorld content;
    Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
    Data::Initialize();
    const auto& liquids = LevelInfoExtensions::GetLevelLiquids(LevelOf(SurfacePictureType::Heart));
    EXPECT_THROW(LevelInfoExtensions::GetLevelLiquids(LevelOf(SurfacePictureType::Bat)), Core::FileNotFoundException);
    EXPECT_TRUE(liquids.empty());
    Data::ResetForTests();
    EXPECT_THROW(LevelInfoExtensions::GetLevelLiquids(LevelOf(SurfacePictureType::Heart)),
                 Core::InvalidOperationException);
}

}  // namespace
