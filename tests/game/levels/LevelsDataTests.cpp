// The level table: reading levels by member names, splitting regular from bonus levels, the remote table's
// replacement rules and the table shipped with the game.
#include <gtest/gtest.h>

#include "engine/loop/Debug.h"
#include "game/flow/Paths.h"
#include "game/levels/LevelsData.h"
#include "tests/game/levels/LevelTestSupport.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::LogCapture;
using Engine::LogType;
using LevelTests::Level;
using LevelTests::Pictures;
using LevelTests::Table;
using Strings = std::vector<std::string>;

TEST(LevelsData, ALevelReadsEveryFieldWithNamesAndNumbers) {
    auto json = Level("Stick9", 45, true);
    json["tools"].push_back({{"toolType", "Stick"}, {"moveType", "Gestures"}});
    json["sprinkleType"] = 54;
    json["isCustomPitcher"] = true;
    json["customPitcherType"] = 12;
    json["isCustomCup"] = true;
    json["customCupType"] = 11;
    json["surfaceType"] = "Dark_red";
    json["keyTrajectoryType"] = "Path10";
    const auto level = LevelsData::ReadLevel(json);
    EXPECT_EQ(level->needStars, 45);
    EXPECT_EQ(level->surfacePictureType, SurfacePictureType::Stick9);
    EXPECT_EQ(level->themeType, ThemeType::Second);
    EXPECT_EQ(level->surfaceType, CoffeeSurfaceType::Dark_red);
    EXPECT_EQ(level->keyTrajectoryType, KeyTrajectoryType::Path10);
    ASSERT_EQ(level->tools.size(), 2u);
    EXPECT_EQ(level->tools[1].toolType, CoffeeToolType::Stick);
    EXPECT_EQ(level->tools[1].moveType, PitcherMoveType::Gestures);
    EXPECT_TRUE(level->isBonus);
    EXPECT_TRUE(level->isDecoratable);
    EXPECT_EQ(level->sprinkleType, SprinkleType::webCookie);
    EXPECT_TRUE(level->isCustomPitcher);
    EXPECT_EQ(level->customPitcherType, PitcherType::Shaker);
    EXPECT_TRUE(level->isCustomCup);
    EXPECT_EQ(static_cast<int>(level->customCupType), 11);
}

TEST(LevelsData, APictureNameWithACyrillicCapitalIsReadExactly) {
    EXPECT_EQ(LevelsData::ReadLevel(Level("\u0421astle"))->surfacePictureType, SurfacePictureType::Castle);
    EXPECT_THROW(LevelsData::ReadLevel(Level("Castle")), Core::FormatException);  // Latin C is another name
}

TEST(LevelsData, MissingKeysTakeTheDefaults) {
    const auto level = LevelsData::ReadLevel(nlohmann::json::object());
    EXPECT_EQ(level->needStars, 0);
    EXPECT_EQ(level->surfacePictureType, SurfacePictureType::None);
    EXPECT_EQ(level->themeType, ThemeType::First);
    EXPECT_EQ(level->surfaceType, CoffeeSurfaceType::Brown);
    EXPECT_EQ(level->keyTrajectoryType, KeyTrajectoryType::None);
    EXPECT_TRUE(level->tools.empty());
    EXPECT_EQ(level->sprinkleType, SprinkleType::None);
    EXPECT_EQ(level->customPitcherType, PitcherType::None);
    EXPECT_EQ(level->customCupType, CupType::None);
}

TEST(LevelsData, ValuesThatNameNoMemberAreRefused) {
    struct Case {
        const char* key;
        nlohmann::json value;
    };
    const Case cases[] = {{"surfacePictureType", "NoSuchPicture"},
                          {"surfacePictureType", 5},
                          {"themeType", "Eighth"},
                          {"sprinkleType", 7},
                          {"sprinkleType", "Cinnamon"},
                          {"customPitcherType", 10},
                          {"customCupType", 99},
                          {"tools", "Liquid"},
                          {"needStars", "many"}};
    for (const auto& c : cases) {
        auto json = Level("Heart");
        json[c.key] = c.value;
        EXPECT_THROW(LevelsData::ReadLevel(json), Core::FormatException) << c.key << " = " << c.value.dump();
    }
}

TEST(LevelsData, FilterLevelsSplitsRegularFromBonusInTableOrder) {
    auto table = Table(
        {Level("Heart"), Level("Tulip", 0, true), Level("Rosetta"), Level("Bat", 15, true), Level("IceCream", 15)});
    EXPECT_EQ(Pictures(table->Levels()), (Strings{"Heart", "Rosetta", "IceCream"}));
    EXPECT_EQ(Pictures(table->BonusLevels()), (Strings{"Tulip", "Bat"}));
    EXPECT_EQ(table->GetAllLevels().size(), 5u);
}

TEST(LevelsData, ATableOfOnlyBonusLevelsOffersTheWholeTableAsRegular) {
    auto table = Table({Level("Tulip", 0, true), Level("Bat", 0, true)});
    EXPECT_EQ(Pictures(table->Levels()), (Strings{"Tulip", "Bat"}));
    EXPECT_EQ(table->BonusLevels().size(), 2u);
}

TEST(LevelsData, TheRemoteTableReplacesTheAssetsOwnOnceFiltered) {
    GameplayTests::ContentWorld content;
    auto table = Table({Level("Heart"), Level("Tulip")});
    table->UpdateLevels(nlohmann::json::array({Level("Bat"), Level("Honeycomb", 0, true)}).dump());
    EXPECT_EQ(Pictures(table->GetAllLevels()), (Strings{"Bat", "Honeycomb"}));
    EXPECT_EQ(Pictures(table->Levels()), (Strings{"Heart", "Tulip"}));  // the lists are split at start-up only
    table->FilterLevels();
    EXPECT_EQ(Pictures(table->Levels()), (Strings{"Bat"}));
    EXPECT_EQ(Pictures(table->BonusLevels()), (Strings{"Honeycomb"}));
}

TEST(LevelsData, AnEmptyRemoteTableLeavesTheAssetsOwnActiveAndNullChangesNothing) {
    GameplayTests::ContentWorld content;
    auto table = Table({Level("Heart")});
    table->UpdateLevels(nlohmann::json::array({Level("Bat")}).dump());
    table->UpdateLevels("null");
    EXPECT_EQ(Pictures(table->GetAllLevels()), (Strings{"Bat"}));
    table->UpdateLevels("[]");
    EXPECT_EQ(Pictures(table->GetAllLevels()), (Strings{"Heart"}));
}

TEST(LevelsData, AMalformedRemoteTableIsLoggedAndKeepsThePreviousOne) {
    GameplayTests::ContentWorld content;
    auto table = Table({Level("Heart")});
    table->UpdateLevels(nlohmann::json::array({Level("Bat")}).dump());
    for (const std::string& text : {std::string("[{"), std::string("{\"levels\": []}"),
                                   nlohmann::json::array({Level("Bat"), Level("NoSuchPicture")}).dump()}) {
        LogCapture log;
        table->UpdateLevels(text);
        const auto errors = log.Entries(LogType::Error);
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_EQ(errors[0].message.rfind("Failed to parse json:\n" + text + "\n", 0), 0u) << errors[0].message;
        EXPECT_EQ(Pictures(table->GetAllLevels()), (Strings{"Bat"})) << text;
    }
}

TEST(LevelsData, TheAssetReadsItsThresholdsAndBonusRhythm) {
    auto table = Table(
        {Level("Heart")},
        {{"countStarsByPercentProgress", {0.2, 0.5, 0.8}}, {"startBonusAtLevel", 4}, {"showBonusLevelEveryLevels", 2}});
    EXPECT_EQ(table->CountStarsByPercentProgress(), (std::vector<float>{0.2f, 0.5f, 0.8f}));
    EXPECT_EQ(table->StartBonusAtLevel(), 4);
    EXPECT_EQ(table->ShowBonusLevelEveryLevels(), 2);
    auto defaults = Table({Level("Heart")});
    EXPECT_EQ(defaults->CountStarsByPercentProgress(), (std::vector<float>{0.3f, 0.6f, 0.9f}));
    EXPECT_EQ(defaults->StartBonusAtLevel(), 3);
    EXPECT_EQ(defaults->ShowBonusLevelEveryLevels(), 6);
    auto asset = Engine::ScriptableObject::CreateInstance<LevelsData>();
    EXPECT_THROW(LevelsData::FromJson(*asset, {{"countStarsByPercentProgress", {0.3, 0.6}}}), Core::FormatException);
}

TEST(LevelsData, TheShippedTableCoversTheShippedPicturesWithOneBonusStickLevel) {
    GameplayTests::ContentWorld content;
    Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
    LevelsData::RegisterAsset();
    LogCapture log;
    auto table = Engine::Resources::Load<LevelsData>(Paths::Data::LevelsDataPath);
    ASSERT_TRUE(table);
    EXPECT_TRUE(log.Entries(LogType::Error).empty());
    table->FilterLevels();
    EXPECT_EQ(Pictures(table->Levels()), (Strings{"IceCream", "Heart", "Tulip", "Rosetta", "Smile1"}));
    ASSERT_EQ(Pictures(table->BonusLevels()), (Strings{"Stick1"}));
    const auto& stick = *table->BonusLevels()[0];
    ASSERT_EQ(stick.tools.size(), 2u);
    EXPECT_EQ(stick.tools[1].toolType, CoffeeToolType::Stick);
    EXPECT_EQ(stick.tools[1].moveType, PitcherMoveType::Gestures);
    EXPECT_EQ(table->Levels()[0]->needStars, 0);  // a fresh player can always start
}

}  // namespace
