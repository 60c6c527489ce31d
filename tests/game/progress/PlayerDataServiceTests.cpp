// Saved progress: defaults of a fresh install, what the store holds, and the chocolate pitcher override.
#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "game/flow/Services.h"
#include "game/progress/PlayerDataService.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::PlayerPrefs;

TEST(PlayerDataService, AFreshInstallReadsTheDefaults) {
    GameplayTests::ContentWorld content;
    PlayerDataService player;
    EXPECT_EQ(player.CurrentCup(), CupType::Default);
    EXPECT_EQ(player.CurrentPitcher(), PitcherType::Default);
    EXPECT_EQ(player.CurrentChocolatePitcher(), PitcherType::ChocolateTube);
    EXPECT_EQ(player.CurrentSprinkle(), SprinkleType::Cinnamon);
    EXPECT_TRUE(player.IsSoundEnabled());
    EXPECT_TRUE(player.IsMusicEnabled());
    EXPECT_TRUE(player.IsVibrationEnabled());
    EXPECT_EQ(player.GetCurrentChocolatePitcherType(), PitcherType::ChocolateTube);
}

TEST(PlayerDataService, ValuesAreStoredAsNumbersUnderTheirKeys) {
    GameplayTests::ContentWorld content;
    PlayerDataService player;
    player.SetCurrentCup(CupType::Vampire);
    player.SetCurrentChocolatePitcher(PitcherType::ChocolateKetchup);
    player.SetCurrentSprinkle(SprinkleType::CookieCouple);
    player.SetIsSoundEnabled(false);
    EXPECT_EQ(PlayerPrefs::GetInt("current_cup"), 11);
    EXPECT_EQ(PlayerPrefs::GetInt("current_chocolate_pitcher"), 58);
    EXPECT_EQ(PlayerPrefs::GetInt("current_sprinkle"), 55);
    EXPECT_EQ(PlayerPrefs::GetInt("is_sound_enabled", -1), 0);
    EXPECT_EQ(player.GetCurrentChocolatePitcherType(), PitcherType::ChocolateKetchup);
}

TEST(PlayerDataService, OnlyAStoredOneReadsAsOn) {
    GameplayTests::ContentWorld content;
    PlayerDataService player;
    const int stored[] = {0, 2, -1, 1};
    const bool expected[] = {false, false, false, true};
    for (int i = 0; i < 4; ++i) {
        PlayerPrefs::SetInt("is_vibration_enabled", stored[i]);
        EXPECT_EQ(player.IsVibrationEnabled(), expected[i]) << stored[i];
    }
}

}  // namespace
