// The café upgrade table: what each café level costs, raises and shows, the object templates per level, and the
// remote table replacing the asset's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "engine/resources/Resources.h"
#include "game/cafe/CafeUpgradeData.h"
#include "game/flow/Paths.h"
#include "game/levels/AdvertisingAbTestData.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::LogCapture;
using Engine::LogType;
using Types = std::vector<UpgradeCafeType>;

// Loads the shipped table from the assets and lays the default upgrades over it as the remote
// table, so the tests start from the table's two sources combined: templates from the asset,
// levels from the text.
class CafeTable : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before the load, which reads beneath this folder; registering the asset type
        // next tells the loader how to build the table.
        Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
        CafeUpgradeData::RegisterAsset();
        LogCapture log;
        table = Engine::Resources::Load<CafeUpgradeData>(Paths::Data::CafeUgpradeDataPath);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // table without checking it again.
        ASSERT_TRUE(table);
        EXPECT_TRUE(log.Entries(LogType::Error).empty());
        table->UpdateUpgrades(AdvertisingAbTestData::DefaultUpgrades2);
    }

    GameplayTests::ContentWorld content;
    Engine::Ref<CafeUpgradeData> table;
};

TEST_F(CafeTable, TheDefaultTableHasFifteenLevels) {
    EXPECT_EQ(table->CountUpgradeLevels(), 15);
    // Level 1 is the café as it starts, so it raises nothing; buying begins with level 2.
    EXPECT_TRUE(table->GetUpgradeTypes(1).empty());
    EXPECT_EQ(table->GetUpgradePrice(2), 250);
    EXPECT_EQ(table->GetUpgradeTypes(2),
              (Types{UpgradeCafeType::Chair, UpgradeCafeType::Table, UpgradeCafeType::Chair2}));
    EXPECT_EQ(table->GetUpgradePrice(15), 6000);
    EXPECT_EQ(table->GetUpgradeTypes(9), (Types{UpgradeCafeType::Rug, UpgradeCafeType::Flags}));
    EXPECT_FALSE(table->IsMaxCafeUpgradeLevel(14));
    EXPECT_TRUE(table->IsMaxCafeUpgradeLevel(15));
    // Levels count from 1 to 15, and both neighbours of that range throw instead of being clamped.
    EXPECT_THROW(table->GetUpgradePrice(16), Core::ArgumentOutOfRangeException);
    EXPECT_THROW(table->GetUpgradeTypes(0), Core::ArgumentOutOfRangeException);
}

TEST_F(CafeTable, ObjectLevelsCountTheRaisesUpToTheCafeLevel) {
    struct Case {
        UpgradeCafeType type;
        int cafeLevel;
        int objectLevel;
    };
    // An object starts at 1 and gains one for each café level up to the given one that raises its
    // type. Chair is raised at 2 and once more by 11, giving 3; Doors is not raised at all and
    // stays at 1. A café level of 99 counts to the table's end.
    const Case cases[] = {{UpgradeCafeType::Chair, 1, 1},  {UpgradeCafeType::Chair, 2, 2},
                          {UpgradeCafeType::Chair, 11, 3}, {UpgradeCafeType::Table, 11, 2},
                          {UpgradeCafeType::Lamp, 15, 3},  {UpgradeCafeType::Doors, 15, 1},
                          {UpgradeCafeType::Rug, 99, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(table->GetObjectUpgradeLevel(c.type, c.cafeLevel), c.objectLevel)
            << Core::EnumName(c.type) << " at " << c.cafeLevel;
    }
}

TEST_F(CafeTable, EveryRaisedTypeHasATemplateUpToItsHighestObjectLevel) {
    for (auto type : Core::EnumValues<UpgradeCafeType>()) {
        const int highest = table->GetObjectUpgradeLevel(type, table->CountUpgradeLevels());
        // A highest level of 1 means that no café level raises the type, so the asset must not
        // hold templates for it.
        if (highest == 1) {
            EXPECT_FALSE(table->HasUpgradeCafeByType(type)) << Core::EnumName(type);
            continue;
        }
        ASSERT_TRUE(table->HasUpgradeCafeByType(type)) << Core::EnumName(type);
        for (int level = 1; level <= highest; ++level) {
            EXPECT_EQ(table->GetUpgradeObjectPath(type, level),
                      "Templates/Cafe/Upgrades/" + Core::EnumName(type) + "_" + std::to_string(level));
        }
        // A known type with too high a level is a range error, whereas a type without templates,
        // as below, is a missing key.
        EXPECT_THROW(table->GetUpgradeObjectPath(type, highest + 1), Core::ArgumentOutOfRangeException);
    }
    EXPECT_THROW(table->GetUpgradeObjectPath(UpgradeCafeType::Doors, 1), Core::KeyNotFoundException);
}

TEST_F(CafeTable, EveryBoughtLevelHasItsRevealPicture) {
    LogCapture log;
    // Starts at 2, since level 1 is not bought and has nothing to reveal.
    for (int level = 2; level <= table->CountUpgradeLevels(); ++level)
        EXPECT_TRUE(table->GetUpgradeImage(level)) << level;
    EXPECT_TRUE(log.Entries(LogType::Error).empty());
}

TEST_F(CafeTable, ARemoteTableReplacesTheAssetsUnlessItIsEmptyNullOrBad) {
    // Enum values may come as names or as numbers: 13 in the list is read as BarCounter, and the
    // picture type is given once each way.
    table->UpdateUpgrades(R"([{"upgradeTypes": [], "price": 0, "imageType": "None"},
                              {"upgradeTypes": ["Lamp", 13], "price": 9, "imageType": 6}])");
    EXPECT_EQ(table->CountUpgradeLevels(), 2);
    EXPECT_EQ(table->GetUpgradeTypes(2), (Types{UpgradeCafeType::Lamp, UpgradeCafeType::BarCounter}));
    table->UpdateUpgrades("[]");
    EXPECT_EQ(table->CountUpgradeLevels(), 15);  // the asset's own table again
    // Fields may be left out, so this one entry is a valid table with one level.
    table->UpdateUpgrades(R"([{"price": 1}])");
    // Null leaves the table at one level, unlike the empty list above, which brings back the
    // asset's fifteen.
    table->UpdateUpgrades("null");
    EXPECT_EQ(table->CountUpgradeLevels(), 1);
    // Four kinds of bad text: an unknown type name, a picture number out of range, an object where
    // a list belongs, and text cut short. The previous table has to survive each of them.
    for (const std::string bad :
         {"[{\"upgradeTypes\": [\"Sofa\"]}]", "[{\"imageType\": 15}]", "{\"price\": 1}", "[{"}) {
        LogCapture log;
        table->UpdateUpgrades(bad);
        EXPECT_EQ(table->CountUpgradeLevels(), 1) << bad;
        const auto errors = log.Entries(LogType::Error);
        ASSERT_EQ(errors.size(), 1u) << bad;
        // Searching backwards from position 0 can match only at the start, so this checks the
        // prefix and leaves the parser's own wording after it free.
        EXPECT_EQ(errors[0].message.rfind("Failed to parse json:\n" + bad + "\n", 0), 0u) << errors[0].message;
    }
}

TEST(CafeUpgradeAsset, AMissingPictureIsLoggedAndGivesNone) {
    GameplayTests::ContentWorld content;
    auto table = Engine::ScriptableObject::CreateInstance<CafeUpgradeData>();
    // Filled straight from text, past the resource loader, so the asset can name a picture type
    // for which no picture is given.
    CafeUpgradeData::FromJson(*table, nlohmann::json::parse(
                                          R"({"upgradeElements": {"Chair": [{"itemPath": "Cafe/Chair_1.prefab"}]},
                                              "upgradePrices": [{"upgradeTypes": []},
                                                                {"upgradeTypes": ["Chair"], "imageType": 1}]})"));
    LogCapture log;
    // Gives an empty result instead of throwing; the log entry is how the gap is noticed.
    EXPECT_FALSE(table->GetUpgradeImage(2));
    EXPECT_TRUE(log.Has(LogType::Error, "Missing upgrade image for type ChairTableChair2"));
    EXPECT_EQ(table->GetUpgradeObjectPath(UpgradeCafeType::Chair, 1), "Cafe/Chair_1");  // the extension goes
}

TEST(CafeUpgradeAsset, ATableWithoutLevelsFailsToLoadNamingIt) {
    GameplayTests::ContentWorld content;
    CafeUpgradeData::RegisterAsset();
    // A missing list and an empty one are both refused, as a table needs at least one level.
    for (const char* text : {"{}", R"({"upgradePrices": []})"}) {
        // Drops what was read in the round before; otherwise the second text could be hidden by
        // the first one's loaded file.
        content.ForgetLoadedFiles();
        content.WriteAsset<CafeUpgradeData>("Data/CafeUpgrade/Data_CafeUpgrade.json", text);
        LogCapture log;
        EXPECT_FALSE(Engine::Resources::Load<CafeUpgradeData>(Paths::Data::CafeUgpradeDataPath)) << text;
        // The error has to name the field at fault, so whoever edits the asset can find it.
        EXPECT_TRUE(log.HasContaining(LogType::Error, "upgradePrices")) << text;
    }
}

}  // namespace
