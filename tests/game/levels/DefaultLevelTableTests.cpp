// The built-in level table the remote-configuration record starts with: its committed rows keep the table's rules
// (stars per block, the bonus places and kinds, the group sizes, a picture of its own per row, the stated rows).
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "game/levels/AdvertisingAbTestData.h"
#include "game/levels/LevelsData.h"

namespace {

using Json = nlohmann::ordered_json;

// The order matters, since each row's keys are compared with this list in sequence. That works
// because ordered_json keeps the order of the text, whereas the plain nlohmann::json sorts its
// keys.
const std::vector<std::string> kKeys{
    "needStars",   "characterType", "surfacePictureType", "themeType",    "surfaceType",     "keyTrajectoryType",
    "tools",       "isBonus",       "isDecoratable",      "sprinkleType", "isCustomPitcher", "customPitcherType",
    "isCustomCup", "customCupType"};
// Tool lists are compared as whole arrays, so an extra tool, an extra member or a different order
// of tools makes a row fail.
const Json kOneTool = Json::parse(R"([{"toolType":"Liquid","moveType":"FingerMove"}])");
const Json kStickTools =
    Json::parse(R"([{"toolType":"Liquid","moveType":"FingerMove"},{"toolType":"Stick","moveType":"Gestures"}])");

// GoogleTest builds a new fixture for each test, so each one parses the built-in text afresh and
// gets its own rows.
class DefaultLevelTable : public ::testing::Test {
protected:
    Json rows = Json::parse(AdvertisingAbTestData::DefaultLevels5);

    // The key must be present, because operator[] on a const object does not add a missing one. A
    // value that is not a string makes get throw.
    static std::string S(const Json& row, const char* key) { return row[key].get<std::string>(); }
    static bool IsBonusPlace(int position) { return position / 8 < 10 && (position % 8 == 2 || position % 8 == 6); }
    // Collects the indices in ascending order. The tests below rely on this: one compares the list
    // directly, another takes a level's kind from its place in the list.
    std::vector<int> BonusPositions() const {
        std::vector<int> positions;
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            if (rows[i]["isBonus"].get<bool>()) positions.push_back(i);
        }
        return positions;
    }
};

TEST_F(DefaultLevelTable, HoldsNinetySixRowsWithEveryKeyInOrderThatTheGameReads) {
    ASSERT_TRUE(rows.is_array());
    ASSERT_EQ(rows.size(), 96u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::vector<std::string> keys;
        for (const auto& item : rows[i].items()) keys.push_back(item.key());
        EXPECT_EQ(keys, kKeys) << "row " << i;
        // ReadLevel is given a plain nlohmann::json, so the ordered row is turned into text and
        // parsed again.
        EXPECT_NO_THROW(LevelsData::ReadLevel(nlohmann::json::parse(rows[i].dump()))) << "row " << i;
    }
}

TEST_F(DefaultLevelTable, RegularRowsShareTheirBlocksStarsExceptPosition75) {
    // One entry for each block of eight rows, and twelve entries cover the 96 rows. Row 17, for
    // example, falls in block 17 / 8 = 2 and needs 30 stars.
    const int blockStars[] = {0, 15, 30, 45, 60, 80, 100, 120, 140, 170, 200, 250};
    for (int i = 0; i < 96; ++i) {
        if (rows[i]["isBonus"].get<bool>()) continue;
        // Row 75 lies in block 9, whose other regular rows need 170 stars, but it asks for 30.
        const int expected = i == 75 ? 30 : blockStars[i / 8];
        EXPECT_EQ(rows[i]["needStars"].get<int>(), expected) << "row " << i;
    }
}

TEST_F(DefaultLevelTable, BonusLevelsStandThirdAndSeventhInTheFirstTenBlocks) {
    std::vector<int> expected;
    // Block 0 gives positions 2 and 6, block 9 gives 74 and 78. The full comparison also proves
    // that rows 80 to 95 hold no bonus level.
    for (int b = 0; b < 10; ++b) {
        expected.push_back(8 * b + 2);
        expected.push_back(8 * b + 6);
    }
    EXPECT_EQ(BonusPositions(), expected);
}

TEST_F(DefaultLevelTable, RegularGroupsByStarsHoldTheirCounts) {
    std::map<int, int> groups;
    for (const auto& row : rows) {
        if (!row["isBonus"].get<bool>()) ++groups[row["needStars"].get<int>()];
    }
    // A block of eight less its two bonus rows leaves six. Row 75 moves from the 170 group to the
    // 30 group, making them five and seven, and the last two blocks have no bonus rows and keep
    // eight. That is 76 regular rows, which with 20 bonus rows makes 96.
    const std::map<int, int> expected{{0, 6},   {15, 6},  {30, 7},  {45, 6},  {60, 6},  {80, 6},
                                      {100, 6}, {120, 6}, {140, 6}, {170, 5}, {200, 8}, {250, 8}};
    EXPECT_EQ(groups, expected);
}

TEST_F(DefaultLevelTable, EveryRowHasAPictureOfItsOwnAndTheShippedPicturesAreAmongThem) {
    std::set<std::string> pictures;
    for (const auto& row : rows) pictures.insert(S(row, "surfacePictureType"));
    // A set drops duplicates, so a size of 96 means that no two rows share a picture.
    EXPECT_EQ(pictures.size(), 96u);
    for (const char* shipped : {"IceCream", "Heart", "Tulip", "Rosetta", "Smile1", "Stick1"}) {
        EXPECT_TRUE(pictures.count(shipped)) << shipped;
    }
}

TEST_F(DefaultLevelTable, RegularRowsDrawWithOneToolForTheFourRegularCustomers) {
    const std::set<std::string> customers{"Unicorn", "Police", "Ugly", "Hipster"};
    for (int i = 0; i < 96; ++i) {
        const Json& row = rows[i];
        if (row["isBonus"].get<bool>()) continue;
        EXPECT_EQ(row["tools"], kOneTool) << "row " << i;
        EXPECT_TRUE(customers.count(S(row, "characterType"))) << "row " << i;
        const int topping = row["sprinkleType"].get<int>();
        EXPECT_TRUE(topping >= 1 && topping <= 4) << "row " << i;
        EXPECT_FALSE(row["isCustomPitcher"].get<bool>()) << "row " << i;
        EXPECT_EQ(row["customPitcherType"].get<int>(), 0) << "row " << i;
        EXPECT_FALSE(row["isCustomCup"].get<bool>()) << "row " << i;
        EXPECT_EQ(row["customCupType"].get<int>(), 0) << "row " << i;
        // Row 0 is the only regular row without decoration; the comparison demands true for the
        // others as well.
        EXPECT_EQ(row["isDecoratable"].get<bool>(), i != 0) << "row " << i;
    }
}

TEST_F(DefaultLevelTable, BonusLevelsComeAsTheCostumedCustomersThenTheStickLevels) {
    struct Kind {
        const char *customer, *theme, *surface;
        int topping, pitcher, cup;
    };
    // The members are the customer, theme and surface names, then the topping, pitcher and cup
    // numbers that a bonus row of this kind must carry.
    const Kind lamberjack{"Corvessa_Lamberjack", "Six", "Pancake", 6, 11, 10};
    const Kind vampire{"Corvessa_Vampire", "Seven", "Dark_red", 54, 12, 11};
    std::set<std::string> stickPictures;
    const auto bonus = BonusPositions();
    for (std::size_t k = 0; k < bonus.size(); ++k) {
        const Json& row = rows[bonus[k]];
        // Here k counts bonus levels, not rows. The first ten are costumed, k = 10 (row 42) is a
        // stick level, k = 11 (row 46) is costumed once more, and 12 to 19 are stick levels.
        const bool costumed = k < 10 || k == 11;
        if (costumed) {
            // Among the first ten the even places take the first kind and the odd ones the second;
            // k = 11 takes the second too.
            const Kind& kind = (k < 10 && k % 2 == 0) ? lamberjack : vampire;
            EXPECT_EQ(S(row, "characterType"), kind.customer) << "row " << bonus[k];
            EXPECT_EQ(S(row, "themeType"), kind.theme) << "row " << bonus[k];
            EXPECT_EQ(S(row, "surfaceType"), kind.surface) << "row " << bonus[k];
            EXPECT_EQ(row["sprinkleType"].get<int>(), kind.topping) << "row " << bonus[k];
            EXPECT_TRUE(row["isCustomPitcher"].get<bool>()) << "row " << bonus[k];
            EXPECT_EQ(row["customPitcherType"].get<int>(), kind.pitcher) << "row " << bonus[k];
            EXPECT_TRUE(row["isCustomCup"].get<bool>()) << "row " << bonus[k];
            EXPECT_EQ(row["customCupType"].get<int>(), kind.cup) << "row " << bonus[k];
            EXPECT_TRUE(row["isDecoratable"].get<bool>()) << "row " << bonus[k];
            EXPECT_EQ(row["tools"], kOneTool) << "row " << bonus[k];
        } else {
            EXPECT_EQ(S(row, "characterType"), "Unicorn") << "row " << bonus[k];
            EXPECT_EQ(row["tools"], kStickTools) << "row " << bonus[k];
            EXPECT_EQ(row["sprinkleType"].get<int>(), 1) << "row " << bonus[k];
            EXPECT_FALSE(row["isDecoratable"].get<bool>()) << "row " << bonus[k];
            EXPECT_FALSE(row["isCustomPitcher"].get<bool>() || row["isCustomCup"].get<bool>()) << "row " << bonus[k];
            EXPECT_EQ(row["customPitcherType"].get<int>() + row["customCupType"].get<int>(), 0) << "row " << bonus[k];
            stickPictures.insert(S(row, "surfacePictureType"));
        }
    }
    // Nine bonus rows take the stick branch and nine names are expected, so each name occurs
    // exactly once. Which row has which is not checked here.
    EXPECT_EQ(stickPictures, (std::set<std::string>{"Stick1", "Stick2", "Stick3", "Stick4", "Stick5", "Stick6",
                                                    "Stick7", "Stick8", "Stick9"}));
}

TEST_F(DefaultLevelTable, TheStatedRowsStandAsStated) {
    // The whole row is compared as compact text, so the key order and the number spelling count
    // along with the values.
    EXPECT_EQ(rows[0].dump(),
              R"({"needStars":0,"characterType":"Unicorn","surfacePictureType":"IceCream","themeType":"Second",)"
              R"("surfaceType":"Light","keyTrajectoryType":"Path2","tools":[{"toolType":"Liquid","moveType":)"
              R"("FingerMove"}],"isBonus":false,"isDecoratable":false,"sprinkleType":2,"isCustomPitcher":false,)"
              R"("customPitcherType":0,"isCustomCup":false,"customCupType":0})");
    struct Stated {
        int position;
        const char* key;
        // Held as Json so that strings, numbers, flags and tool lists fit in one table. Comparison
        // respects the kind of value, so true does not equal 1, while signed and unsigned integers
        // of equal value match.
        Json value;
    };
    // Position 38's picture begins with the Cyrillic letter U+0421, which looks like a Latin C but
    // does not compare equal to it.
    const Stated stated[] = {
        {2, "characterType", "Corvessa_Lamberjack"},
        {2, "surfacePictureType", "Honeycomb"},
        {2, "themeType", "Six"},
        {2, "surfaceType", "Pancake"},
        {2, "keyTrajectoryType", "Path10"},
        {2, "isDecoratable", true},
        {2, "sprinkleType", 6},
        {2, "customPitcherType", 11},
        {2, "customCupType", 10},
        {6, "characterType", "Corvessa_Vampire"},
        {6, "surfacePictureType", "Bat"},
        {6, "themeType", "Seven"},
        {6, "surfaceType", "Dark_red"},
        {6, "keyTrajectoryType", "Path2"},
        {6, "isDecoratable", true},
        {6, "sprinkleType", 54},
        {6, "customPitcherType", 12},
        {6, "customCupType", 11},
        {38, "isBonus", true},
        {38, "characterType", "Corvessa_Vampire"},
        {38, "surfacePictureType", "\u0421astle"},
        {42, "isBonus", true},
        {42, "characterType", "Unicorn"},
        {42, "surfacePictureType", "Stick9"},
        {42, "themeType", "Second"},
        {42, "surfaceType", "Brown"},
        {42, "keyTrajectoryType", "Path8"},
        {42, "tools", kStickTools},
        {42, "isDecoratable", false},
        {42, "sprinkleType", 1},
        {75, "isBonus", false},
        {75, "characterType", "Hipster"},
        {75, "surfacePictureType", "Smile3"},
        {75, "needStars", 30},
        {95, "isBonus", false},
        {95, "characterType", "Hipster"},
        {95, "surfacePictureType", "Glasses"},
        {95, "needStars", 250},
    };
    // The position and key are printed because all the entries share this one line, which alone
    // would not tell which of them failed.
    for (const auto& s : stated) EXPECT_EQ(rows[s.position][s.key], s.value) << "row " << s.position << " " << s.key;
}

}  // namespace
