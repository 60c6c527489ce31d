// The chest plan: the shipped prizes and money gifts, and the two remote lists taken each on its own.
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/Debug.h"
#include "engine/resources/Resources.h"
#include "game/flow/Paths.h"
#include "game/progress/ChestsData.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::LogCapture;
using Engine::LogType;
using GiftType = CollectionsData::GiftType;

// Loads the shipped chest plan through the resource system for each test, then either reads it or
// feeds it remote texts and looks at what changed. The content root and the asset type have to be
// set up before the load. The fatal check at the end of SetUp keeps a test body from running on an
// empty plan.
class ChestPlan : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
        ChestsData::RegisterAsset();
        chests = Engine::Resources::Load<ChestsData>(Paths::Data::ChestsDataPath);
        ASSERT_TRUE(chests);
    }

    GameplayTests::ContentWorld content;
    Engine::Ref<ChestsData> chests;
};

TEST_F(ChestPlan, TheShippedPlanHasTheTwentySevenPrizesOfTheRemoteDefaults) {
    ASSERT_EQ(chests->Prizes().size(), 27u);
    const std::pair<int, GiftType> firstFive[] = {{1, GiftType::Pitcher},
                                                  {6, GiftType::Sprinkles},
                                                  {5, GiftType::Sprinkles},
                                                  {7, GiftType::Cup},
                                                  {6, GiftType::Sprinkles}};
    // Comparing the first entries one by one checks the order of the plan, which matters because
    // prizes are picked by position.
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(chests->Prizes()[i].indexChest, firstFive[i].first) << i;
        EXPECT_EQ(chests->Prizes()[i].giftType, firstFive[i].second) << i;
    }
    EXPECT_EQ(chests->RandomMoneyGifts(), (std::vector<int>{20, 30, 15, 35, 40, 50, 25, 45}));
    EXPECT_EQ(ChestsData::MaxChests, 9);
}

TEST_F(ChestPlan, ABadPrizesTextKeepsThePrizesWhileGoodMoneyGiftsApply) {
    // "Teapot" is no gift kind, so the whole prize list is refused, while the money gifts in the
    // same call are read apart and still apply.
    const std::string bad = R"([{"indexChest": 2, "giftType": "Teapot"}])";
    LogCapture log;
    chests->UpdatePrizesAndRandomMoneyGifts(bad, "[5, 10]");
    EXPECT_EQ(chests->Prizes().size(), 27u);
    EXPECT_EQ(chests->RandomMoneyGifts(), (std::vector<int>{5, 10}));
    const auto errors = log.Entries(LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // What follows the quoted text is left open and is printed if the check fails.
    EXPECT_EQ(errors[0].message.rfind("Failed to parse json:\n" + bad + "\n", 0), 0u) << errors[0].message;
}

TEST_F(ChestPlan, NullKeepsAListAndAnEmptyListReplacesIt) {
    chests->UpdatePrizesAndRandomMoneyGifts("null", "[]");
    EXPECT_EQ(chests->Prizes().size(), 27u);
    EXPECT_TRUE(chests->RandomMoneyGifts().empty());
    // The good prize list replaces the 27 entries with one. The money list is refused as a whole,
    // so the valid 1 in front of the 2.5 is not taken either.
    chests->UpdatePrizesAndRandomMoneyGifts(R"([{"indexChest": 3, "giftType": "Cup"}])", "[1, 2.5]");
    ASSERT_EQ(chests->Prizes().size(), 1u);
    EXPECT_EQ(chests->Prizes()[0].indexChest, 3);
    EXPECT_TRUE(chests->RandomMoneyGifts().empty());  // 2.5 coins is no amount: the list stays
}

}  // namespace
