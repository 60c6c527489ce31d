// The level table: reading levels by member names, splitting regular from bonus levels, the remote table's
// replacement rules, the reward, bonus and fast-launch settings and the asset shipped with the game.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/loop/Debug.h"
#include "game/flow/Paths.h"
#include "game/levels/AdvertisingAbTestData.h"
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
    // A second tool is added behind the Liquid one to show that the tools keep their order; the
    // index decides which stage uses a tool.
    json["tools"].push_back({{"toolType", "Stick"}, {"moveType", "Gestures"}});
    // Sprinkle, pitcher and cup types are given as numbers and read by enum value, 54 as webCookie
    // and 12 as Shaker, while the other enum fields are given by member name.
    json["sprinkleType"] = 54;
    json["isCustomPitcher"] = true;
    json["customPitcherType"] = 12;
    json["isCustomCup"] = true;
    json["customCupType"] = 11;
    json["surfaceType"] = "Dark_red";
    json["keyTrajectoryType"] = "Path10";
    json["characterType"] = "Corvessa_Vampire";
    const auto level = LevelsData::ReadLevel(json);
    EXPECT_EQ(level->needStars, 45);
    EXPECT_EQ(level->characterType, CharacterType::Corvessa_Vampire);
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
    // The escape is the Cyrillic letter Es, which looks like a Latin C. Names are compared
    // character by character, so table data has to carry the same letter as the enum's registered
    // name.
    EXPECT_EQ(LevelsData::ReadLevel(Level("\u0421astle"))->surfacePictureType, SurfacePictureType::Castle);
    EXPECT_THROW(LevelsData::ReadLevel(Level("Castle")), Core::FormatException);  // Latin C is another name
}

TEST(LevelsData, MissingKeysTakeTheDefaults) {
    // An empty object is a valid level for the reader. Most enum fields fall back to None, but the
    // theme falls back to First and the surface to Brown. Whether such a level can be played is
    // checked for the table as a whole, not here.
    const auto level = LevelsData::ReadLevel(nlohmann::json::object());
    EXPECT_EQ(level->needStars, 0);
    EXPECT_EQ(level->characterType, CharacterType::None);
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
    // The rows cover unknown names, numbers where a name is required, numbers that match no
    // member, and values of the wrong shape. A picture given as 5 is refused although sprinkle
    // types do come as numbers.
    const Case cases[] = {{"surfacePictureType", "NoSuchPicture"},
                          {"surfacePictureType", 5},
                          {"themeType", "Eighth"},
                          {"characterType", "Barista"},
                          {"characterType", 4},
                          {"sprinkleType", 7},
                          {"sprinkleType", "Cinnamon"},
                          {"customPitcherType", 10},
                          {"customCupType", 99},
                          {"tools", "Liquid"},
                          {"needStars", "many"}};
    for (const auto& c : cases) {
        // Each row spoils one key of an otherwise valid level, so the exception can only come from
        // that key.
        auto json = Level("Heart");
        json[c.key] = c.value;
        EXPECT_THROW(LevelsData::ReadLevel(json), Core::FormatException) << c.key << " = " << c.value.dump();
    }
}

TEST(LevelsData, FilterLevelsSplitsRegularFromBonusInTableOrder) {
    // Only the bonus flag decides the list: Bat and IceCream both need 15 stars and still end up
    // apart. The split leaves the full table at five levels.
    auto table = Table(
        {Level("Heart"), Level("Tulip", 0, true), Level("Rosetta"), Level("Bat", 15, true), Level("IceCream", 15)});
    EXPECT_EQ(Pictures(table->Levels()), (Strings{"Heart", "Rosetta", "IceCream"}));
    EXPECT_EQ(Pictures(table->BonusLevels()), (Strings{"Tulip", "Bat"}));
    EXPECT_EQ(table->GetAllLevels().size(), 5u);
}

TEST(LevelsData, ATableOfOnlyBonusLevelsOffersTheWholeTableAsRegular) {
    auto table = Table({Level("Tulip", 0, true), Level("Bat", 0, true)});
    // With no regular level the filter offers the whole table as regular, so the game has
    // something to play. The bonus list is filled as usual, so the same levels stand in both
    // lists.
    EXPECT_EQ(Pictures(table->Levels()), (Strings{"Tulip", "Bat"}));
    EXPECT_EQ(table->BonusLevels().size(), 2u);
}

TEST(LevelsData, TheRemoteTableReplacesTheAssetsOwnOnceFiltered) {
    GameplayTests::ContentWorld content;
    auto table = Table({Level("Heart"), Level("Tulip")});
    table->UpdateLevels(nlohmann::json::array({Level("Bat"), Level("Honeycomb", 0, true)}).dump());
    // The full table switches to the remote one at once, while the split lists wait for the
    // filter. Code that reads Levels() between the two calls still sees the old levels.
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
    // JSON null parses without error but carries no table, so the remote table stays in force. An
    // empty array does replace it, and with no remote levels left the asset's own table becomes
    // the active one again.
    table->UpdateLevels("null");
    EXPECT_EQ(Pictures(table->GetAllLevels()), (Strings{"Bat"}));
    table->UpdateLevels("[]");
    EXPECT_EQ(Pictures(table->GetAllLevels()), (Strings{"Heart"}));
}

// The level is taken by value, so the caller's JSON keeps its tools.
nlohmann::json WithoutTools(nlohmann::json level) {
    level["tools"] = nlohmann::json::array();
    return level;
}

TEST(LevelsData, AMalformedRemoteTableIsLoggedAndKeepsThePreviousOne) {
    GameplayTests::ContentWorld content;
    auto table = Table({Level("Heart")});
    // A good remote table goes in first. The refused ones must leave Bat in place, which also
    // tells keeping the previous table from falling back to the asset's Heart.
    table->UpdateLevels(nlohmann::json::array({Level("Bat")}).dump());
    // Tables the level flow could not play are refused whole too: a level without tools, or no regular level a
    // fresh player can reach.
    for (const std::string& text : {std::string("[{"), std::string("{\"levels\": []}"),
                                    nlohmann::json::array({Level("Bat"), Level("NoSuchPicture")}).dump(),
                                    nlohmann::json::array({Level("Bat"), WithoutTools(Level("Tulip", 15))}).dump(),
                                    nlohmann::json::array({Level("Tulip", 15), Level("Bat", 0, true)}).dump()}) {
        LogCapture log;
        table->UpdateLevels(text);
        const auto errors = log.Entries(LogType::Error);
        ASSERT_EQ(errors.size(), 1u) << text;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The log quotes the refused text in full and puts the reason after it, which is not
        // compared here.
        EXPECT_EQ(errors[0].message.rfind("Failed to parse json:\n" + text + "\n", 0), 0u) << errors[0].message;
        // One bad level refuses the whole table: Bat is valid in the mixed tables too, but no part
        // of them is taken over.
        EXPECT_EQ(Pictures(table->GetAllLevels()), (Strings{"Bat"})) << text;
    }
}

TEST(LevelsData, TablesTheFlowCanPlayAreTakenEvenWithoutRegularLevels) {
    GameplayTests::ContentWorld content;
    auto table = Table({Level("Heart")});
    // With no regular level at all the reachability rule does not apply, since the filter then
    // offers the bonus levels as regular ones.
    const auto allBonus = nlohmann::json::array({Level("Bat", 0, true), Level("Tulip", 20, true)}).dump();
    // The lowest need has to be at most 0, not exactly 0: a level at -5 is open to a player
    // without stars, so the table is taken.
    const auto lowestBelowZero = nlohmann::json::array({Level("Bat", -5), Level("Tulip", 20)}).dump();
    for (const std::string& text : {allBonus, lowestBelowZero}) {
        LogCapture log;
        table->UpdateLevels(text);
        EXPECT_TRUE(log.Entries(LogType::Error).empty()) << text;
        EXPECT_EQ(table->GetAllLevels().size(), 2u) << text;
    }
}

TEST(LevelsData, AnAssetTableTheFlowCannotPlayIsRefusedWithTheSameLog) {
    GameplayTests::ContentWorld content;
    // The capture has to exist before the table is built, because the refusal is logged while the
    // asset's JSON is read.
    LogCapture log;
    // The lower of the two needs is 10, out of reach with 0 stars, so the asset's own table is
    // dropped and the full list stays empty.
    auto table = Table({Level("Heart", 10), Level("Tulip", 20)});
    EXPECT_TRUE(table->GetAllLevels().empty());
    ASSERT_EQ(log.Entries(LogType::Error).size(), 1u);
    EXPECT_EQ(log.Entries(LogType::Error)[0].message.rfind("Failed to parse json:\n[", 0), 0u);
}

TEST(LevelsData, RewardSettingsStoreTheNumbersAndOnlyThreeAscendingThresholds) {
    GameplayTests::ContentWorld content;
    struct Case {
        const char* text;
        std::vector<float> thresholds;  // empty: refused
    };
    // The thresholds must be exactly three numbers in strictly rising order; 0 and 1 are allowed
    // as the ends, while the equal pair 0.3, 0.3 is refused. Text that is not JSON is refused like
    // a wrong shape.
    const Case cases[] = {{"[0.2, 0.5, 0.8]", {0.2f, 0.5f, 0.8f}},
                          {"[0, 0.01, 1]", {0.0f, 0.01f, 1.0f}},
                          {"[0.3, 0.6]", {}},
                          {"[0.1, 0.2, 0.3, 0.4]", {}},
                          {"[0.9, 0.6, 0.3]", {}},
                          {"[0.3, 0.3, 0.9]", {}},
                          {"[0.3, \"0.6\", 0.9]", {}},
                          {"{\"a\": 1}", {}},
                          {"[0.3, 0.6", {}}};
    for (const auto& c : cases) {
        // The table starts with thresholds that differ from the defaults, so keeping the current
        // ones can be told from a reset to 0.3, 0.6, 0.9.
        auto table = Table({Level("Heart")}, {{"countStarsByPercentProgress", {0.25, 0.5, 0.75}}});
        LogCapture log;
        table->UpdateLevelRewardSettingsFrom(300, 120, 40, 3, 0.2f, c.text);
        const auto expected = c.thresholds.empty() ? std::vector<float>{0.25f, 0.5f, 0.75f} : c.thresholds;
        EXPECT_EQ(table->CountStarsByPercentProgress(), expected) << c.text;
        const auto errors = log.Entries(LogType::Error);
        ASSERT_EQ(errors.size(), c.thresholds.empty() ? 1u : 0u) << c.text;
        if (!errors.empty()) {
            EXPECT_EQ(errors[0].message.rfind("Failed to parse json:\n" + std::string(c.text) + "\n", 0), 0u);
        }
        // The five numbers are stored even when the thresholds are refused. The two parts do not
        // depend on each other, so a bad threshold text costs only the thresholds.
        EXPECT_EQ(table->MaxMoneyReward(), 300) << c.text;
        EXPECT_EQ(table->FixedMoneyReward(), 120) << c.text;
        EXPECT_EQ(table->ThresholdMoneyReward(), 40) << c.text;
        EXPECT_EQ(table->MoneyMultiplier(), 3) << c.text;
        EXPECT_FLOAT_EQ(table->BorderLosePercent(), 0.2f) << c.text;
    }
}

TEST(LevelsData, TheMoneyRewardIsTheMaximumTimesTheScoreRoundedDown) {
    auto table = Table({Level("Heart")});
    // The default maximum is 250 and the fraction is cut off: 0.999 gives 249.75 and pays 249,
    // 0.003 gives 0.75 and pays nothing. The 0.7 row depends on float arithmetic: 0.7f is slightly
    // below 0.7, and its product with 250 rounds to 175 as a float, whereas the same product in
    // double would stay just under it and be cut to 174.
    const std::pair<float, int> cases[] = {{0.999f, 249}, {1.0f, 250}, {0.0f, 0},
                                           {0.7f, 175},   {0.5f, 125}, {0.003f, 0}};
    for (auto [score, money] : cases) EXPECT_EQ(table->GetMoneyReward(score), money) << score;
    table->UpdateLevelRewardSettingsFrom(1000, 100, 50, 2, 0.1f, "[0.3, 0.6, 0.9]");
    // The new maximum applies at once: 0.4567 times 1000 is 456.7, cut to 456.
    EXPECT_EQ(table->GetMoneyReward(0.4567f), 456);
}

TEST(LevelsData, TheFastLaunchTypeComesAsAQuotedNameOrANumber) {
    GameplayTests::ContentWorld content;
    struct Case {
        const char* text;
        bool taken;
        FastLaunchType expected;
    };
    // The text is read as JSON, so a name needs its quotes: a bare EveryLaunch does not parse.
    // Names are case-sensitive, a number has to match a member, and a boolean is not taken as a
    // number.
    const Case cases[] = {{"\"EveryLaunch\"", true, FastLaunchType::EveryLaunch},
                          {"2", true, FastLaunchType::EveryLaunch},
                          {"0", true, FastLaunchType::None},
                          {"\"FirstLaunch\"", true, FastLaunchType::FirstLaunch},
                          {"\"everylaunch\"", false, FastLaunchType::None},
                          {"\"Always\"", false, FastLaunchType::None},
                          {"7", false, FastLaunchType::None},
                          {"EveryLaunch", false, FastLaunchType::None},
                          {"true", false, FastLaunchType::None}};
    for (const auto& c : cases) {
        auto table = Table({Level("Heart")});
        // The default is FirstLaunch, so the type is set to None first; a refused text then has to
        // leave None behind. For the accepted "0" the value alone proves nothing, and the error
        // count tells it from a refusal.
        table->UpdateFastLaunchType(FastLaunchType::None);
        LogCapture log;
        table->UpdateFastLaunchType(std::string_view(c.text));
        EXPECT_EQ(table->FastLaunchType(), c.expected) << c.text;
        EXPECT_EQ(log.Entries(LogType::Error).size(), c.taken ? 0u : 1u) << c.text;
    }
}

TEST(LevelsData, ABonusIntervalBelowZeroKeepsTheBonusSettings) {
    GameplayTests::ContentWorld content;
    auto table = Table({Level("Heart")});
    // Zero is the lowest interval allowed. The values differ from the defaults, so the checks
    // after the refusal show that the earlier settings were kept, not reset.
    table->UpdateBonusLevelParams(4, 5, 0);
    EXPECT_EQ(table->BonusMoneyMultiplier(), 4);
    EXPECT_EQ(table->StartBonusAtLevel(), 5);
    EXPECT_EQ(table->ShowBonusLevelEveryLevels(), 0);
    LogCapture log;
    // The bad interval refuses the whole call: the multiplier 9 and the start level 1 are valid
    // but are dropped with it. The reward settings differ here, as they keep their numbers when
    // only the thresholds fail.
    table->UpdateBonusLevelParams(9, 1, -1);
    EXPECT_EQ(table->BonusMoneyMultiplier(), 4);
    EXPECT_EQ(table->StartBonusAtLevel(), 5);
    EXPECT_EQ(table->ShowBonusLevelEveryLevels(), 0);
    EXPECT_TRUE(log.Has(LogType::Error,
                        "[LevelsData]: showBonusLevelEveryLevels -1 is below 0; keeping the bonus "
                        "settings."));
}

TEST(LevelsData, TheCurrentLevelInfoCyclesThroughTheRegularLevels) {
    auto table = Table({Level("Heart"), Level("Bat", 0, true), Level("Tulip"), Level("Rosetta", 15)});
    // The counter wraps around the three regular levels: 7 modulo 3 is 1, Tulip, and -1 wraps to
    // the last, Rosetta. Bat is skipped as a bonus level. Stars play no part, so Rosetta comes up
    // although it needs 15.
    const std::pair<int, const char*> cases[] = {{0, "Heart"}, {1, "Tulip"}, {2, "Rosetta"},
                                                 {3, "Heart"}, {7, "Tulip"}, {-1, "Rosetta"}};
    for (auto [counter, picture] : cases) {
        EXPECT_EQ(Core::EnumName(table->GetCurrentLevelInfo(counter)->surfacePictureType), picture) << counter;
    }
    // An asset without levels returns null; there is no length to wrap the counter by.
    EXPECT_FALSE(Engine::ScriptableObject::CreateInstance<LevelsData>()->GetCurrentLevelInfo(0));
}

TEST(LevelsData, TheAssetReadsItsThresholdsAndBonusRhythm) {
    auto table = Table(
        {Level("Heart")},
        {{"countStarsByPercentProgress", {0.2, 0.5, 0.8}}, {"startBonusAtLevel", 4}, {"showBonusLevelEveryLevels", 2}});
    EXPECT_EQ(table->CountStarsByPercentProgress(), (std::vector<float>{0.2f, 0.5f, 0.8f}));
    EXPECT_EQ(table->StartBonusAtLevel(), 4);
    EXPECT_EQ(table->ShowBonusLevelEveryLevels(), 2);
    // A table without these keys shows the defaults that the other tests count on: the first bonus
    // at level 3, then one every 6 levels.
    auto defaults = Table({Level("Heart")});
    EXPECT_EQ(defaults->CountStarsByPercentProgress(), (std::vector<float>{0.3f, 0.6f, 0.9f}));
    EXPECT_EQ(defaults->StartBonusAtLevel(), 3);
    EXPECT_EQ(defaults->ShowBonusLevelEveryLevels(), 6);
}

TEST(LevelsData, AssetThresholdsOrABonusIntervalItCannotUseAreLoggedAndTheDefaultsKept) {
    GameplayTests::ContentWorld content;
    // The capture comes before the table, since both errors are logged while the asset is read.
    LogCapture log;
    auto table =
        Table({Level("Heart")}, {{"countStarsByPercentProgress", {0.3, 0.6}}, {"showBonusLevelEveryLevels", -2}});
    EXPECT_EQ(table->CountStarsByPercentProgress(), (std::vector<float>{0.3f, 0.6f, 0.9f}));
    EXPECT_EQ(table->ShowBonusLevelEveryLevels(), 6);
    // Each unusable setting logs its own error and keeps its own default, and the asset still
    // loads. The message quotes the array as the JSON library prints it, without spaces.
    EXPECT_EQ(log.Entries(LogType::Error).size(), 2u);
    EXPECT_TRUE(log.Has(LogType::Error,
                        "Failed to parse json:\n[0.3,0.6]\nSystem.FormatException: The thresholds are "
                        "not three numbers."));
}

TEST(LevelsData, TheAssetReadsItsRewardQueueAndLaunchSettings) {
    // The values are chosen to differ from the defaults checked below, so a key that was not read
    // would show.
    auto table = Table({Level("Heart")}, {{"maxMoneyReward", 400},
                                          {"fixedMoneyReward", 90},
                                          {"thresholdMoneyReward", 30},
                                          {"moneyMultiplier", 4},
                                          {"borderLosePercent", 0.25},
                                          {"starsCountReward", 2},
                                          {"queueCharacters", {"Police", "Baby"}},
                                          {"bonusMoneyMultiplier", 7},
                                          {"noThanksButtonShowDelay", 1.5},
                                          {"fastLaunchType", "EveryLaunch"}});
    EXPECT_EQ(table->MaxMoneyReward(), 400);
    EXPECT_EQ(table->FixedMoneyReward(), 90);
    EXPECT_EQ(table->ThresholdMoneyReward(), 30);
    EXPECT_EQ(table->MoneyMultiplier(), 4);
    EXPECT_FLOAT_EQ(table->BorderLosePercent(), 0.25f);
    EXPECT_EQ(table->StarsCountReward(), 2);
    EXPECT_EQ(table->QueueCharacters(), (std::vector<CharacterType>{CharacterType::Police, CharacterType::Baby}));
    EXPECT_EQ(table->BonusMoneyMultiplier(), 7);
    EXPECT_FLOAT_EQ(table->NoThanksButtonShowDelay(), 1.5f);
    EXPECT_EQ(table->FastLaunchType(), FastLaunchType::EveryLaunch);
    // Without the keys the defaults stay in force; the maximum of 250 is the one the money reward
    // test multiplies by.
    auto defaults = Table({Level("Heart")});
    EXPECT_EQ(defaults->MaxMoneyReward(), 250);
    EXPECT_EQ(defaults->FastLaunchType(), FastLaunchType::FirstLaunch);
    EXPECT_FLOAT_EQ(defaults->NoThanksButtonShowDelay(), 2.0f);
    EXPECT_EQ(defaults->BonusMoneyMultiplier(), 5);
}

TEST(LevelsData, AnAssetWithAnEmptyCustomerQueueFailsToLoadNamingIt) {
    GameplayTests::ContentWorld content;
    // The asset type has to be registered before Resources can load it from the JSON file.
    LevelsData::RegisterAsset();
    content.WriteAsset<LevelsData>("Data/Levels/Data_Levels.json", R"({"queueCharacters": []})");
    LogCapture log;
    // An empty queue would leave the customer sequence nothing to cycle through, so the whole
    // asset is refused: Load returns null and logs one error naming the key.
    EXPECT_FALSE(Engine::Resources::Load<LevelsData>(Paths::Data::LevelsDataPath));
    const auto errors = log.Entries(LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("queueCharacters"), std::string::npos) << errors[0].message;
    auto asset = Engine::ScriptableObject::CreateInstance<LevelsData>();
    // Read directly, without Resources around it, a bad queue surfaces as an exception. Here a
    // single unknown name is enough, although Police is valid.
    EXPECT_THROW(LevelsData::FromJson(*asset, {{"queueCharacters", {"Police", "Barista"}}}), Core::FormatException);
}

// The asset holds the built-in table row for row, so a game that never hears from the server plays the same
// levels as one that runs on the remote defaults.
TEST(LevelsData, TheShippedTableIsTheBuiltInTableWithItsNineBonusStickLevels) {
    GameplayTests::ContentWorld content;
    // This points Resources away from the test's own content to the assets of the source tree, so
    // it has to come before the load.
    Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
    LevelsData::RegisterAsset();
    LogCapture log;
    auto table = Engine::Resources::Load<LevelsData>(Paths::Data::LevelsDataPath);
    ASSERT_TRUE(table);
    EXPECT_TRUE(log.Entries(LogType::Error).empty());
    std::ifstream asset(std::string(BREWDOCK_ASSETS_DIR) + "/Resources/Data/Levels/Data_Levels.json");
    // Both sides are compared as parsed JSON, so spacing and the order of keys do not matter, but
    // the order of the levels and each of their values do.
    EXPECT_EQ(nlohmann::json::parse(asset).at("levels"), nlohmann::json::parse(AdvertisingAbTestData::DefaultLevels5));
    // Loading does not split the table. Only after the filter do the two lists hold their shares
    // of it: 76 regular and 20 bonus levels, 96 in all.
    table->FilterLevels();
    EXPECT_EQ(table->GetAllLevels().size(), 96u);
    ASSERT_EQ(table->Levels().size(), 76u);
    ASSERT_EQ(table->BonusLevels().size(), 20u);
    EXPECT_EQ(Pictures(table->Levels())[0], "IceCream");
    EXPECT_EQ(Pictures(table->BonusLevels())[0], "Honeycomb");
    int sticks = 0;
    for (const auto& level : table->GetAllLevels()) {
        // The prefix test picks out the stick pictures by enum name; other levels are not held to
        // the two-tool rule.
        if (Core::EnumName(level->surfacePictureType).rfind("Stick", 0) != 0) continue;
        ++sticks;
        SCOPED_TRACE(Core::EnumName(level->surfacePictureType));
        EXPECT_TRUE(level->isBonus);
        // The size is asserted before the second tool is read, as the index would otherwise run
        // past the end. A stick level needs exactly this pair, because the level flow refuses a
        // second tool other than the gesture stick.
        ASSERT_EQ(level->tools.size(), 2u);
        EXPECT_EQ(level->tools[1].toolType, CoffeeToolType::Stick);
        EXPECT_EQ(level->tools[1].moveType, PitcherMoveType::Gestures);
    }
    // The count keeps the loop honest: with no stick picture in the table the checks inside would
    // never run and still pass.
    EXPECT_EQ(sticks, 9);
    EXPECT_EQ(table->Levels()[0]->needStars, 0);  // a fresh player can always start
    EXPECT_EQ(table->QueueCharacters(), (std::vector<CharacterType>{CharacterType::Unicorn, CharacterType::Police,
                                                                    CharacterType::Ugly, CharacterType::Hipster}));
    EXPECT_EQ(table->StarsCountReward(), 3);
    EXPECT_EQ(table->FastLaunchType(), FastLaunchType::FirstLaunch);
}

}  // namespace
