// A level's values as the game reads them, and the liquids of its picture in one shared, refilled list.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "devtools/ua/UaService.h"
#include "engine/resources/Resources.h"
#include "game/flow/Data.h"
#include "game/flow/Services.h"
#include "game/levels/LevelInfoExtensions.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

// Builds a level whose theme, surface and customer are set to recognizable values, with the
// picture chosen by the test. The tests pass it to LevelInfoExtensions and check which value wins,
// the level's own or one forced through the UA service, and then which liquids its picture needs.
// The liquids come back as a reference to one list that the next call refills, so a caller who
// needs them longer has to copy them.
LevelInfo LevelOf(SurfacePictureType picture) {
    LevelInfo level;
    level.surfacePictureType = picture;
    level.themeType = ThemeType::Six;
    level.surfaceType = CoffeeSurfaceType::Pancake;
    level.characterType = CharacterType::Corvessa_Lamberjack;
    return level;
}

TEST(LevelInfoExtensions, WithoutOverridesTheLevelsOwnValuesAreUsed) {
    const auto level = LevelOf(SurfacePictureType::Bat);
    EXPECT_EQ(LevelInfoExtensions::GetSurfacePictureType(level), SurfacePictureType::Bat);
    EXPECT_EQ(LevelInfoExtensions::GetThemeType(level), ThemeType::Six);
    EXPECT_EQ(LevelInfoExtensions::GetCoffeeSurfaceType(level), CoffeeSurfaceType::Pancake);
    // The level's own customer is never the forced one: the queue picks regular customers itself.
    EXPECT_EQ(LevelInfoExtensions::GetCharacterType(level), CharacterType::None);
}

TEST(LevelInfoExtensions, WhatTheUaServiceForcesWinsAndOnlyThat) {
    GameplayTests::ContentWorld content;
    // The test keeps its own pointer to the service, so the cases can change the forced values
    // after it has been handed to Services.
    auto ua = std::make_shared<UaService>();
    Services::SetUa(ua);
    const auto level = LevelOf(SurfacePictureType::Bat);
    struct Case {
        const char* name;
        std::function<void()> force;
        SurfacePictureType picture;
        ThemeType theme;
        CoffeeSurfaceType surface;
        CharacterType customer;
    };
    // The cases build on each other and must stay in this order: a forced value remains until the
    // last case. The theme case, for example, still expects Heart from the picture case before it.
    const Case cases[] = {
        {"nothing forced", [] {}, SurfacePictureType::Bat, ThemeType::Six, CoffeeSurfaceType::Pancake,
         CharacterType::None},
        {"picture", [&] { ua->SetCustomSurfacePictureType(SurfacePictureType::Heart); }, SurfacePictureType::Heart,
         ThemeType::Six, CoffeeSurfaceType::Pancake, CharacterType::None},
        {"theme", [&] { ua->SetCustomTheme(ThemeType::Second); }, SurfacePictureType::Heart, ThemeType::Second,
         CoffeeSurfaceType::Pancake, CharacterType::None},
        {"surface", [&] { ua->SetCustomSurface(CoffeeSurfaceType::Gold); }, SurfacePictureType::Heart,
         ThemeType::Second, CoffeeSurfaceType::Gold, CharacterType::None},
        {"customer", [&] { ua->SetCustomCharacterType(CharacterType::Police); }, SurfacePictureType::Heart,
         ThemeType::Second, CoffeeSurfaceType::Gold, CharacterType::Police},
        {"all released",
         [&] {
             // None is the released state: after these calls the level's own picture, theme and
             // surface show through again, and the customer is back to None.
             ua->SetCustomSurfacePictureType(SurfacePictureType::None);
             ua->SetCustomTheme(ThemeType::None);
             ua->SetCustomSurface(CoffeeSurfaceType::None);
             ua->SetCustomCharacterType(CharacterType::None);
         },
         SurfacePictureType::Bat, ThemeType::Six, CoffeeSurfaceType::Pancake, CharacterType::None},
    };
    for (const auto& c : cases) {
        // The change is made first and then all four values are read, so a setter that disturbed
        // another value would fail here too.
        c.force();
        EXPECT_EQ(LevelInfoExtensions::GetSurfacePictureType(level), c.picture) << c.name;
        EXPECT_EQ(LevelInfoExtensions::GetThemeType(level), c.theme) << c.name;
        EXPECT_EQ(LevelInfoExtensions::GetCoffeeSurfaceType(level), c.surface) << c.name;
        EXPECT_EQ(LevelInfoExtensions::GetCharacterType(level), c.customer) << c.name;
    }
}

TEST(LevelInfoExtensions, TheLiquidsAreThePicturesMasksInOrderInOneSharedList) {
    GameplayTests::ContentWorld content;
    // The shipped content is used, so the expected liquids follow the real pictures.
    Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
    Data::Initialize();
    const auto& first = LevelInfoExtensions::GetLevelLiquids(LevelOf(SurfacePictureType::Smile1));
    EXPECT_EQ(first, (std::vector<LiquidType>{LiquidType::Milk, LiquidType::Coffee, LiquidType::Chocolate}));
    // The copy has to be taken before the next call, which overwrites the list that first refers
    // to.
    const auto copy = first;
    const auto& second = LevelInfoExtensions::GetLevelLiquids(LevelOf(SurfacePictureType::Heart));
    // Same address, new contents: the three liquids of Smile1 give way to Heart's single one and
    // are not added to.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second, (std::vector<LiquidType>{LiquidType::Milk}));
    EXPECT_EQ(copy.size(), 3u);  // a caller's copy is its own
}

TEST(LevelInfoExtensions, AMissingPictureFailsWithTheListLeftEmpty) {
    GameplayTests::ContentWorld content;
    Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
    Data::Initialize();
    // Heart fills the list first, so finding it empty afterwards shows that the failed call
    // cleared it.
    const auto& liquids = LevelInfoExtensions::GetLevelLiquids(LevelOf(SurfacePictureType::Heart));
    // The list is emptied before the picture is found missing, so a caller who catches the
    // exception holds an empty list, not the previous level's liquids.
    EXPECT_THROW(LevelInfoExtensions::GetLevelLiquids(LevelOf(SurfacePictureType::Lavender)),
                 Core::FileNotFoundException);
    EXPECT_TRUE(liquids.empty());
    // With the game's data gone the failure is of another kind: an invalid operation, not a
    // missing file, even for a picture that exists.
    Data::ResetForTests();
    EXPECT_THROW(LevelInfoExtensions::GetLevelLiquids(LevelOf(SurfacePictureType::Heart)),
                 Core::InvalidOperationException);
}

}  // namespace
