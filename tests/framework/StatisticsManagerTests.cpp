// Defaults, encodings and the level-change event of the statistics switches and counters.
#include <gtest/gtest.h>

#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "framework/StatisticsManager.h"

using Engine::PlayerPrefs;
using Modules::General::StatisticsManager;

namespace {

// Exercises the statistics object through its getters and setters and compares them with the raw
// keys in PlayerPrefs. Each test gets a new statistics object, but the store is static and
// outlives it, so it is emptied before and after each test. The tests cover what an empty store
// reads as, how switches are encoded, and when a set is treated as no change.
class StatisticsManagerTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::DeleteAll(); }
    void TearDown() override { PlayerPrefs::DeleteAll(); }
    StatisticsManager statistics;
};

TEST_F(StatisticsManagerTest, FreshStoreGivesTheDefaults) {
    EXPECT_TRUE(statistics.IsVibrationEnabled());
    EXPECT_TRUE(statistics.IsMusicEnabled());
    EXPECT_TRUE(statistics.IsSoundEnabled());
    EXPECT_EQ(statistics.CurrentLevelNumber(), 1);
    EXPECT_EQ(statistics.CurrentKeysCount(), 0);
    EXPECT_EQ(statistics.CurrentStarsCount(), 0);
    EXPECT_EQ(statistics.SoftCurrency(), 0);
    EXPECT_EQ(statistics.CountryCode(), "");
    EXPECT_FALSE(statistics.IsLocatedInChina());
}

TEST_F(StatisticsManagerTest, SwitchesAreStoredAsOneOrZeroAndTwoReadsFalse) {
    statistics.SetIsMusicEnabled(false);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("settings_music_state", -1), 0);
    statistics.SetIsSoundEnabled(true);
    EXPECT_EQ(PlayerPrefs::GetInt("settings_sound_state", -1), 1);
    // Being nonzero is not enough: 2 reads as off.
    PlayerPrefs::SetInt("settings_vibration_state", 2);
    EXPECT_FALSE(statistics.IsVibrationEnabled());
}

TEST_F(StatisticsManagerTest, LevelChangeIsRaisedOnlyOnAChange) {
    std::vector<int> heard;
    statistics.OnCurrentLevelChanged().Subscribe([&](int level) { heard.push_back(level); });
    // An empty store already reads as level 1, so this set is no change. The first 4 is heard and
    // the second is not, which leaves just {4}.
    statistics.SetCurrentLevelNumber(1);
    statistics.SetCurrentLevelNumber(4);
    statistics.SetCurrentLevelNumber(4);
    EXPECT_EQ(heard, std::vector<int>{4});
    EXPECT_EQ(PlayerPrefs::GetInt("current_level_number"), 4);
    EXPECT_FALSE(PlayerPrefs::HasKey("current_keys_count"));
    // The count already reads as 0, so nothing is written and the key stays absent.
    statistics.SetCurrentKeysCount(0);
    EXPECT_FALSE(PlayerPrefs::HasKey("current_keys_count"));
    statistics.SetSoftCurrency(30);
    EXPECT_EQ(statistics.SoftCurrency(), 30);
}

TEST_F(StatisticsManagerTest, OnlyLowerCaseChIsChina) {
    const struct {
        const char* code;
        bool china;
    } cases[] = {{"ch", true}, {"CH", false}, {"cn", false}, {"", false}};
    for (const auto& c : cases) {
        // The code is stored exactly as given, whether or not it matches.
        statistics.SetCountryCode(c.code);
        EXPECT_EQ(PlayerPrefs::GetString("country_code"), c.code);
        EXPECT_EQ(statistics.IsLocatedInChina(), c.china) << c.code;
    }
}

}  // namespace
