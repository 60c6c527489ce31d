// Saved progress: defaults of a fresh install, what the store holds, and the chocolate pitcher override.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/math/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/flow/Services.h"
#include "game/levels/LevelService.h"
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

TEST(PlayerDataService, AFreshInstallHasNoLevelProgress) {
    GameplayTests::ContentWorld content;
    PlayerDataService player;
    EXPECT_EQ(player.CurrentLevelIndex(), 0);
    EXPECT_EQ(player.LastLevelGroupIndex(), 0);
    EXPECT_EQ(player.BonusLevelIndex(), 0);
    EXPECT_EQ(player.LastPlayBonusLevelIndex(), -1);
    EXPECT_EQ(player.ActiveCharacterSequenceIndex(), 0);
    EXPECT_EQ(player.Stars(), 0);
    EXPECT_EQ(player.UnlockedSprinkles(), (std::vector<SprinkleType>{SprinkleType::Cinnamon}));
    int best = 0;
    EXPECT_FALSE(player.GetSurfaceMaxScore(SurfacePictureType::Heart, best));
    EXPECT_EQ(best, -1);
}

TEST(PlayerDataService, CountersAreStoredUnderTheirExactKeys) {
    GameplayTests::ContentWorld content;
    PlayerDataService player;
    PlayerPrefs::SetInt("LEVEL", 7);
    player.SetLastLevelGroupIndex(4);
    player.SetBonusLevelIndex(2);
    player.SetLastPlayBonusLevelIndex(6);
    player.SetActiveCharacterSequenceIndex(9);
    player.SetStars(-1);
    EXPECT_EQ(player.CurrentLevelIndex(), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("last_level_group_index"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("bonus_level_index"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("last_play_bonus_level_index"), 6);
    EXPECT_EQ(PlayerPrefs::GetInt("active_character_sequence_index_index"), 9);
    EXPECT_EQ(PlayerPrefs::GetInt("stars", -5), 0);  // never stored below 0
    player.SetStars(42);
    EXPECT_EQ(player.Stars(), 42);
}

TEST(PlayerDataService, BestScoresKeepTheBestStarsPerPictureInTheStore) {
    GameplayTests::ContentWorld content;
    {
        PlayerDataService player;
        for (int stars : {2, 3, 1}) player.SetSurfaceMaxScore(SurfacePictureType::Heart, stars);
        player.SetSurfaceMaxScore(SurfacePictureType::Bat, 0);
        int best = -1;
        ASSERT_TRUE(player.GetSurfaceMaxScore(SurfacePictureType::Heart, best));
        EXPECT_EQ(best, 3);
    }
    EXPECT_EQ(nlohmann::json::parse(PlayerPrefs::GetString("surfaces_scores")),
              nlohmann::json::parse(R"([{"surfaceType":1,"maxScore":3},{"surfaceType":7,"maxScore":0}])"));
    PlayerDataService restarted;
    int best = -1;
    ASSERT_TRUE(restarted.GetSurfaceMaxScore(SurfacePictureType::Bat, best));
    EXPECT_EQ(best, 0);
}

TEST(PlayerDataService, UnreadableStoredListsReadAsTheirDefaultsAndTheTextStays) {
    GameplayTests::ContentWorld content;
    const char* texts[] = {"{", "{\"a\":1}", "[\"Cinnamon\"]", "[1, 2.5]"};
    for (const char* text : texts) {
        PlayerPrefs::SetString("unlocked_sprinkles", text);
        PlayerPrefs::SetString("surfaces_scores", text);
        PlayerDataService player;
        EXPECT_EQ(player.UnlockedSprinkles(), (std::vector<SprinkleType>{SprinkleType::Cinnamon})) << text;
        int best = 0;
        EXPECT_FALSE(player.GetSurfaceMaxScore(SurfacePictureType::Heart, best)) << text;
        EXPECT_EQ(PlayerPrefs::GetString("unlocked_sprinkles"), text);
    }
}

TEST(PlayerDataService, TheOwnedToppingsAreReadOnceThenServedFromMemory) {
    GameplayTests::ContentWorld content;
    PlayerPrefs::SetString("unlocked_sprinkles", "[1,3,50]");
    PlayerDataService player;
    const auto& owned = player.UnlockedSprinkles();
    EXPECT_EQ(owned,
              (std::vector<SprinkleType>{SprinkleType::Cinnamon, SprinkleType::Marshmallows, SprinkleType::Donut}));
    PlayerPrefs::SetString("unlocked_sprinkles", "[2]");
    EXPECT_EQ(&player.UnlockedSprinkles(), &owned);
    EXPECT_EQ(player.UnlockedSprinkles().size(), 3u);
}

TEST(PlayerDataService, DecorationOffersTheCurrentToppingFirstThenUpToTwoOtherOwnedOnes) {
    GameplayTests::ContentWorld content;
    struct Case {
        const char* owned;
        SprinkleType current;
        std::size_t count;
    };
    const Case cases[] = {{"[1]", SprinkleType::Cinnamon, 1u},
                          {"[1,2]", SprinkleType::Cinnamon, 2u},
                          {"[1,2,3,4,5]", SprinkleType::Stars, 3u},
                          {"[1,2,3]", SprinkleType::Donut, 3u}};  // the current one need not be owned
    for (const auto& c : cases) {
        PlayerPrefs::SetString("unlocked_sprinkles", c.owned);
        for (int seed = 0; seed < 20; ++seed) {
            Engine::Random::InitState(seed);
            PlayerDataService player;
            player.SetCurrentSprinkle(c.current);
            const auto offered = player.GetSprinkleForDecoration();
            ASSERT_EQ(offered.size(), c.count) << c.owned;
            EXPECT_EQ(offered[0], c.current);
            EXPECT_EQ(std::set<SprinkleType>(offered.begin(), offered.end()).size(), offered.size()) << c.owned;
            const auto& owned = player.UnlockedSprinkles();
            for (std::size_t i = 1; i < offered.size(); ++i) {
                EXPECT_NE(std::find(owned.begin(), owned.end(), offered[i]), owned.end());
            }
        }
    }
}

TEST(PlayerDataService, DecorationDrawsFollowTheEnginesRandomStream) {
    GameplayTests::ContentWorld content;
    PlayerPrefs::SetString("unlocked_sprinkles", "[1,2,3,4,5,6]");
    PlayerDataService player;
    std::set<std::vector<SprinkleType>> seen;
    for (int seed = 0; seed < 30; ++seed) {
        Engine::Random::InitState(seed);
        const auto first = player.GetSprinkleForDecoration();
        Engine::Random::InitState(seed);
        EXPECT_EQ(player.GetSprinkleForDecoration(), first);
        seen.insert(first);
    }
    EXPECT_GT(seen.size(), 5u);  // not a fixed pick
}

TEST(PlayerDataService, StarsForProgressCountEveryThresholdReached) {
    GameplayTests::ContentWorld content;
    const std::pair<float, int> defaults[] = {{0.0f, 0},  {0.29f, 0}, {0.3f, 1}, {0.6f, 2},
                                              {0.89f, 2}, {0.9f, 3},  {1.0f, 3}};
    for (auto [progress, stars] : defaults) {
        EXPECT_EQ(PlayerDataService::GetStarCountForProgress(progress), stars) << progress;
    }
    auto table = Engine::ScriptableObject::CreateInstance<LevelsData>();
    LevelsData::FromJson(*table, {{"countStarsByPercentProgress", {0.5, 0.7, 0.95}}});
    Services::SetPlayerData(std::make_shared<PlayerDataService>());
    Services::SetUa(std::make_shared<UaService>());
    Services::SetLevel(std::make_shared<LevelService>(*Services::PlayerData(), *Services::Ua(), table));
    const std::pair<float, int> table_cases[] = {{0.49f, 0}, {0.5f, 1}, {0.9f, 2}, {0.95f, 3}};
    for (auto [progress, stars] : table_cases) {
        EXPECT_EQ(PlayerDataService::GetStarCountForProgress(progress), stars) << progress;
    }
}

}  // namespace
