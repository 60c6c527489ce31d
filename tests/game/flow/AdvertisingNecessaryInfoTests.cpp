// The game's information for the ad rules: the finished levels of the player data and each change of them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "game/flow/AdvertisingNecessaryInfo.h"
#include "game/flow/Services.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

// The services are shared by the whole program, so they are reset before each test and again after
// it: player data left by another test would give the info a level of its own.
class AdvertisingNecessaryInfoTest : public ::testing::Test {
protected:
    void SetUp() override { Services::ResetForTests(); }
    void TearDown() override { Services::ResetForTests(); }
    GameplayTests::ContentWorld content;
};

}  // namespace

TEST_F(AdvertisingNecessaryInfoTest, ANewGameIsLevelZeroAndTheFirstFinishedLevelReportsOne) {
    AdvertisingNecessaryInfo info;
    EXPECT_EQ(info.CurrentPlayerLevel(), 0) << "before the player data exists";
    auto player = std::make_shared<PlayerDataService>();
    Services::SetPlayerData(player);
    std::vector<int> updates;
    info.OnPlayerLevelUpdate().Subscribe([&](int level) { updates.push_back(level); });
    EXPECT_EQ(info.CurrentPlayerLevel(), 0);

    // Called only once the player data is set, since that is where the level changes come from.
    info.SubscribeEvents();
    player->IncreaseLevel(false);
    EXPECT_EQ(info.CurrentPlayerLevel(), 1);
    // A single entry: neither subscribing nor SubscribeEvents reports the starting level 0, only
    // the change does.
    EXPECT_EQ(updates, (std::vector<int>{1}));
    EXPECT_FALSE(info.IsPersonalDataDeleted());
}

TEST_F(AdvertisingNecessaryInfoTest, ALevelChangeAfterTheInfoIsGoneReachesNoOne) {
    auto player = std::make_shared<PlayerDataService>();
    Services::SetPlayerData(player);
    {
        // The inner block destroys the info while the player data lives on, and its subscription
        // must end with it.
        AdvertisingNecessaryInfo info;
        info.SubscribeEvents();
    }
    // Counts the subscribers directly, so a handler left behind shows up without a level change
    // having to call it.
    EXPECT_EQ(player->OnLevelChanged.Count(), 0u);
}
