// Every level of the default table played headless as a player would, each with its own cup, pitcher, surface,
// theme and liquids, to three stars, a stick level running every stick path to its end; each score is recorded.
// The finished drinks stay in $BREWDOCK_PNG_DIR (else the temporary folder's "brewdock-table") under "drinks" for
// the contact sheet of tools/contactsheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/enums/EnumNames.h"
#include "game/levels/AdvertisingAbTestData.h"
#include "game/levels/LevelInfoExtensions.h"
#include "game/levels/LevelsData.h"
#include "gameplay/AutoPitcherData.h"
#include "gameplay/CoffeeDecorator.h"
#include "gameplay/DecorationObjectBase.h"
#include "gameplay/SprinkleData.h"
#include "tests/game/levels/HarnessRig.h"

namespace {

using LevelTests::ExpectResult;
using LevelTests::Harness;

nlohmann::json DefaultRows() { return nlohmann::json::parse(AdvertisingAbTestData::DefaultLevels5); }

// The surface the coffee service puts on the drink of the current level.
CoffeeSurfaceType CurrentSurface() {
    return LevelInfoExtensions::GetCoffeeSurfaceType(*Services::Level()->CurrentLevelInfo());
}

bool HasStick(const LevelInfo& row) {
    return std::any_of(row.tools.begin(), row.tools.end(),
                       [](const LevelToolInfo& tool) { return tool.toolType == CoffeeToolType::Stick; });
}

// The drink stands in the row's cup, on its surface and theme, poured with its pitcher and liquids.
void ExpectTheRowsItems(const Harness& harness, const LevelInfo& row) {
    auto coffee = harness.rig.coffee;
    auto player = Services::PlayerData();
    ASSERT_TRUE(coffee->CurrentCup());
    EXPECT_EQ(coffee->CurrentCup()->CupType(), row.isCustomCup ? row.customCupType : player->CurrentCup());
    EXPECT_TRUE(harness.pouredWith.contains(row.isCustomPitcher ? row.customPitcherType : player->CurrentPitcher()));
    EXPECT_EQ(CurrentSurface(), row.surfaceType);
    EXPECT_EQ(Services::Level()->CurrentThemeType(), row.themeType);
    std::vector<LiquidType> liquids;
    const auto picture = Data::CoffeeSurface()->GetPictureInfo(row.surfacePictureType);
    for (const auto& mask : *picture.masksInfos) liquids.push_back(mask->liquidType);
    EXPECT_EQ(coffee->CurrentLevelLiquids(), liquids);
}

// The stick ran its last path (whose end advances the index no further) and that end moved the level on.
void ExpectEveryStickPathRun(const Harness& harness) {
    EXPECT_EQ(harness.rig.coffee->StickTwister().CurrentStickTrajectory(),
              Services::Level()->GetAutoPitcherForCurrentLevel()->PathCount() - 1);
    EXPECT_EQ(Services::Level()->CurrentLevelTool(), 2);
}

// Each row a case of its own, named by its position and picture, so one row can be run; test names take ASCII
// only, so the Cyrillic capital Es is spelt "Es".
class EveryRow : public testing::TestWithParam<std::size_t> {};

TEST_P(EveryRow, PlaysToThreeStarsWithItsOwnItems) {
    const auto rows = DefaultRows();
    ASSERT_EQ(rows.size(), 96u);
    const std::size_t i = GetParam();
    const auto row = LevelsData::ReadLevel(rows[i]);
    const std::string name = "row " + std::to_string(i) + " " + Core::EnumName(row->surfacePictureType);
    SCOPED_TRACE(name);
    // Alone in the table the row is reachable with no stars.
    nlohmann::json alone = rows[i];
    alone["needStars"] = 0;
    Harness harness(alone);
    const auto& outcome = harness.Play(std::nullopt, Harness::Folder("brewdock-table") / "drinks");
    ExpectResult(harness, outcome);
    ExpectTheRowsItems(harness, *row);
    if (HasStick(*row)) ExpectEveryStickPathRun(harness);
    RecordProperty("score", std::to_string(outcome.score));
    EXPECT_EQ(outcome.stars, 3) << name << " scores " << outcome.score;
}

std::string RowName(const testing::TestParamInfo<std::size_t>& info) {
    std::string picture = Core::EnumName(LevelsData::ReadLevel(DefaultRows()[info.param])->surfacePictureType);
    if (picture.rfind("\u0421", 0) == 0) picture = "Es" + picture.substr(std::string("\u0421").size());
    return std::to_string(info.param) + "_" + picture;
}

INSTANTIATE_TEST_SUITE_P(DefaultTableHarness, EveryRow, testing::Range<std::size_t>(0, 96), RowName);

// The first three levels a fresh player meets, each with its own items; the bonus Honeycomb is shaken with its
// own topping sequence rather than the player's topping.
TEST(DefaultTableHarness, TheFirstThreeRowsPlayWithTheirOwnItems) {
    struct Case {
        std::size_t row;
        const char* picture;
        CupType cup;
        PitcherType pitcher;
        ThemeType theme;
        CoffeeSurfaceType surface;
        bool decorated;
    };
    const Case cases[] = {
        {0, "IceCream", CupType::Default, PitcherType::Default, ThemeType::Second, CoffeeSurfaceType::Light, false},
        {1, "Heart", CupType::Default, PitcherType::Default, ThemeType::Third, CoffeeSurfaceType::Brown, true},
        {2, "Honeycomb", CupType::Pancakes, PitcherType::Honey, ThemeType::Six, CoffeeSurfaceType::Pancake, true},
    };
    const auto rows = DefaultRows();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        const auto row = LevelsData::ReadLevel(rows[c.row]);
        ASSERT_EQ(Core::EnumName(row->surfacePictureType), c.picture);
        Harness harness(rows[c.row]);
        const auto& outcome = harness.Play();
        ExpectResult(harness, outcome);
        auto coffee = harness.rig.coffee;
        ASSERT_TRUE(coffee->CurrentCup());
        EXPECT_EQ(coffee->CurrentCup()->CupType(), c.cup);
        EXPECT_TRUE(harness.pouredWith.contains(c.pitcher));
        EXPECT_EQ(Services::Level()->CurrentThemeType(), c.theme);
        EXPECT_EQ(CurrentSurface(), c.surface);
        auto decorator = coffee->CoffeeDecorator();
        EXPECT_EQ(decorator && !decorator->DecorationObjects().empty(), c.decorated);
        if (!row->isBonus || !decorator) continue;
        std::vector<std::string> shaken, own;
        for (const auto& topping : decorator->DecorationObjects()) shaken.push_back(topping->Info()->path);
        for (const auto& topping : Data::Sprinkle()->GetSprinklesSequenceByLevelInfo(*row))
            own.push_back(topping->path);
        EXPECT_EQ(shaken, own);
        EXPECT_EQ(own.front(), Data::Sprinkle()->GetSprinkleInfoByType(SprinkleType::Berries)->path);
    }
}

}  // namespace
