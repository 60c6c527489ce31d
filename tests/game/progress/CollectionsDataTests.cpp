// The collections: which gift a level gives and how it opens, the next item of an unlock sequence, and the
// whole-or-nothing remote update.
#include <gtest/gtest.h>

#include <string>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "engine/resources/Resources.h"
#include "tests/game/progress/ProgressTestSupport.h"

namespace {

using Engine::LogCapture;
using Engine::LogType;
using GiftType = CollectionsData::GiftType;
using GiftOpenType = CollectionsData::GiftOpenType;

// Tests the gift tables and unlock sequences on top of default progress, which supplies both the
// collections and the player. What the player owns is changed through the unlock calls, and the
// tables through UpdateCollectionParameters; the getters then show the combined result. The update
// takes the gift levels, the open settings, the sequences of cups, pitchers, chocolate pitchers
// and sprinkles, the advert money, the four prices in that same order, and the gallery flag.
class Collections : public ::testing::Test {
protected:
    // Has to stay above the two references, which are bound to objects it provides.
    ProgressTests::DefaultProgress progress;
    CollectionsData& collections = progress.collections();
    PlayerDataService& player = progress.player();
};

TEST_F(Collections, GiftsFollowTheDefaultTableEveryThirteenLevels) {
    struct Case {
        int level;
        bool given;
        GiftType gift;
    };
    // The last listed gift level is 14, which gives a divisor of 13, and a level is looked up by
    // its remainder: 15 becomes 2, 17 becomes 4, 21 becomes 8 and 24 becomes 11.
    const Case cases[] = {{2, true, GiftType::Sprinkles},
                          {3, false, GiftType::None},
                          {4, true, GiftType::Cup},
                          {8, true, GiftType::ChocolatePitcher},
                          {11, true, GiftType::Pitcher},
                          {13, false, GiftType::None},  // reduces to 0
                          {14, false, GiftType::None},  // reduces to 1: the listed level-14 gift never comes
                          {15, true, GiftType::Sprinkles},
                          {17, true, GiftType::Cup},
                          {21, true, GiftType::ChocolatePitcher},
                          {24, true, GiftType::Pitcher}};
    for (const auto& c : cases) {
        // Starts as a real kind, so the rows without a gift prove that the call writes None and
        // does not leave the variable alone.
        GiftType gift = GiftType::Cup;
        EXPECT_EQ(collections.CanGiveGift(c.level, gift), c.given) << c.level;
        EXPECT_EQ(gift, c.gift) << c.level;
    }
}

TEST_F(Collections, AGiftOfAKindWhoseSequenceIsAllOwnedIsNotGiven) {
    // With every topping owned, the gift of level 2 is refused, yet its kind is still reported.
    // Level 4 gives a cup and is not affected.
    player.UnlockSprinkles(collections.SequenceUnlockSprinkles());
    GiftType gift = GiftType::None;
    EXPECT_FALSE(collections.CanGiveGift(2, gift));
    EXPECT_EQ(gift, GiftType::Sprinkles);
    EXPECT_TRUE(collections.CanGiveGift(4, gift));
}

TEST_F(Collections, GiftTablesOutsideTheDefaultOne) {
    struct Case {
        const char* table;
        int level;
        bool given;
        GiftType gift;
    };
    const Case cases[] = {
        {"[]", 2, false, GiftType::None},                                 // no gift levels: no gifts
        {R"([{"level": 1, "type": "Cup"}])", 1, true, GiftType::Cup},     // divisor 0: the level stays
        {R"([{"level": 1, "type": "Cup"}])", 14, false, GiftType::None},  // and is not reduced either
        {R"([{"level": 0, "type": 2}])", 0, true, GiftType::Pitcher},     // a kind by its number
        {R"([{"level": 2, "type": "Cup"}, {"level": 2, "type": "Pitcher"}, {"level": 9, "type": "Cup"}])", 2, true,
         GiftType::Cup},  // the first entry of the level
    };
    for (const auto& c : cases) {
        // Each row replaces the gift levels, while "null" keeps the four sequences as they were,
        // so there are still cups and pitchers left to give.
        collections.UpdateCollectionParameters(c.table, "[]", "null", "null", "null", "null", 0, 0, 0, 0, 0, true);
        // No row expects Sprinkles, so a value left unwritten by the call would show.
        GiftType gift = GiftType::Sprinkles;
        EXPECT_EQ(collections.CanGiveGift(c.level, gift), c.given) << c.table << " at " << c.level;
        EXPECT_EQ(gift, c.gift) << c.table << " at " << c.level;
    }
}

TEST_F(Collections, AGiftLevelOfKindNoneIsAnArgumentError) {
    // The entry for level 9 is needed to reach the one under test: it makes the divisor 8, so 5
    // stays 5. With level 5 as the last entry the divisor would be 4, 5 would reduce to 1, and the
    // None entry would not be found.
    collections.UpdateCollectionParameters(R"([{"level": 5, "type": "None"}, {"level": 9, "type": "Cup"}])", "[]",
                                           "null", "null", "null", "null", 0, 0, 0, 0, 0, true);
    GiftType gift = GiftType::Cup;
    try {
        collections.CanGiveGift(5, gift);
        FAIL() << "no error";
    } catch (const Core::ArgumentOutOfRangeException& error) {
        // The error names the parameter that was wrong; catching it by hand instead of using a
        // throw macro gives access to that name.
        EXPECT_EQ(error.ParamName(), "giftType");
    }
}

TEST_F(Collections, GiftsOpenFreeAtTheListedLevelsAndByAdsOtherwise) {
    for (int level : {2, 4, 8, 11, 14}) EXPECT_EQ(collections.GetGiftOpenType(level), GiftOpenType::Free) << level;
    // Open types are looked up by the level as it is, without the reduction used for gifts: 15
    // gives the same gift as 2 but opens by Ads, not Free.
    for (int level : {15, 17, 21, 24, 3}) EXPECT_EQ(collections.GetGiftOpenType(level), GiftOpenType::Ads) << level;
    collections.UpdateCollectionParameters("null", R"([{"level": 6}, {"level": 7, "type": "Free"}])", "null", "null",
                                           "null", "null", 0, 0, 0, 0, 0, true);
    EXPECT_EQ(collections.GetGiftOpenType(6), GiftOpenType::Ads);  // an entry without a type opens by Ads
    EXPECT_EQ(collections.GetGiftOpenType(7), GiftOpenType::Free);
    EXPECT_EQ(collections.GetGiftOpenType(2), GiftOpenType::Ads);  // the open settings are replaced, not merged
}

TEST_F(Collections, TheNextCupWalksOnFromThePositionPastOwnedCups) {
    // Position -1 stands before the first entry, so the search covers the sequence from its start
    // and returns the first cup not yet owned.
    EXPECT_EQ(collections.GetNextCupTypeByNextIndex(-1), CupType::Unicorn);
    player.UnlockCups({CupType::Bread});
    EXPECT_EQ(collections.GetNextCupTypeByNextIndex(3), CupType::Lego);  // from Cat, past the owned Bread
    // The cup at the position itself comes last: everything but Cactus (position 2) owned.
    player.UnlockCups(
        {CupType::Unicorn, CupType::Cat, CupType::Lego, CupType::Question, CupType::Mario, CupType::Honey});
    EXPECT_EQ(collections.GetNextCupTypeByNextIndex(2), CupType::Cactus);
    // Now every cup of the sequence is owned, and the search has to end after one round with None
    // instead of going on.
    player.UnlockCups({CupType::Cactus});
    EXPECT_EQ(collections.GetNextCupTypeByNextIndex(-1), CupType::None);
    collections.UpdateCollectionParameters("null", "null", "[]", "null", "null", "null", 0, 0, 0, 0, 0, true);
    EXPECT_EQ(collections.GetNextCupTypeByNextIndex(-1), CupType::None);  // an empty sequence
}

TEST_F(Collections, EachSequenceIsSearchedAgainstItsOwnOwnedList) {
    EXPECT_EQ(collections.GetNextPitcherTypeByNextIndex(-1), PitcherType::Bear);
    // Plain and chocolate pitchers share one enum but have separate sequences and separate owned
    // lists, so the two searches from the same position give different answers.
    EXPECT_EQ(collections.GetNextChocolatePitcherTypeByNextIndex(-1), PitcherType::ChocolateIceCream);
    EXPECT_EQ(collections.GetNextSprinkleTypeByNextIndex(-1), SprinkleType::CookieCouple);
    // Position 8 is the last of nine, so the search goes on at the start of the sequence.
    EXPECT_EQ(collections.GetNextSprinkleTypeByNextIndex(8), SprinkleType::CookieCouple);  // wraps past Cinnamon
}

TEST_F(Collections, ABadRemoteTextChangesNothingAndLogsTheFourParts) {
    const auto& record = progress.record;
    // In turn: a list cut off in the middle, an unknown name, an object in place of a list, a
    // fraction, and a number that no cup has.
    const std::string badTexts[] = {"[\"Default\", ", "[\"Teapot\"]", "{\"Default\": 1}", "[1.5]", "[99]"};
    for (const auto& bad : badTexts) {
        // A new capture for each text keeps the count of one error below from adding up over the
        // loop.
        LogCapture log;
        // Only the cup text is bad. The empty lists, the small prices and the cleared flag around
        // it are valid by themselves, so applying any of them in part would show in the checks
        // that follow.
        collections.UpdateCollectionParameters("[]", "[]", bad, "[]", "[]", "[]", 1, 2, 3, 4, 5, false);
        EXPECT_EQ(collections.SequenceUnlockCups().size(), 9u) << bad;
        EXPECT_EQ(collections.SequenceUnlockPitchers().size(), 9u) << bad;
        EXPECT_EQ(collections.GiftLevels().size(), 5u) << bad;
        EXPECT_EQ(collections.GetGiftOpenType(2), GiftOpenType::Free) << bad;
        EXPECT_EQ(collections.AdsCollectionMoney(), record.adsCollectionMoney) << bad;
        EXPECT_EQ(collections.UnlockNewCupPrice(), 2000) << bad;
        EXPECT_EQ(collections.UnlockNewSprinklePrice(), 2000) << bad;
        EXPECT_TRUE(collections.IsForceGalleryShowEnabled()) << bad;
        const auto errors = log.Entries(LogType::Error);
        ASSERT_EQ(errors.size(), 1u) << bad;
        // The rejected texts are quoted one to a line with the cup text second, and matching at
        // position 0 makes this a prefix test.
        EXPECT_EQ(errors[0].message.rfind("Failed to parse json:\n[]\n" + bad + "\n[]\n", 0), 0u) << errors[0].message;
        // The message has to be longer than the prefix, so something follows the quoted texts.
        EXPECT_GT(errors[0].message.size(), ("Failed to parse json:\n[]\n" + bad + "\n[]\n").size()) << bad;
    }
}

TEST_F(Collections, NullKeepsOneSequenceWhileTheRestApplies) {
    // Names and numbers may be mixed in one sequence: "Bear" is read by name and 1 as
    // PitcherType::Default. The five different amounts show that each lands in its own field.
    collections.UpdateCollectionParameters(R"([{"level": 3, "type": "Cup"}])", "[]", "null", R"(["Bear", 1])", "[]",
                                           R"(["Stars"])", 100, 10, 20, 30, 40, false);
    EXPECT_EQ(collections.SequenceUnlockCups().size(), 9u);
    EXPECT_EQ(collections.SequenceUnlockPitchers(),
              (std::vector<PitcherType>{PitcherType::Bear, PitcherType::Default}));
    EXPECT_TRUE(collections.SequenceUnlockChocolatePitchers().empty());  // an empty list applies too
    EXPECT_EQ(collections.SequenceUnlockSprinkles(), (std::vector<SprinkleType>{SprinkleType::Stars}));
    EXPECT_EQ(collections.GiftLevels().size(), 1u);
    EXPECT_EQ(collections.AdsCollectionMoney(), 100);
    EXPECT_EQ(collections.UnlockNewCupPrice(), 10);
    EXPECT_EQ(collections.UnlockNewPitcherPrice(), 20);
    EXPECT_EQ(collections.UnlockNewChocolatePitcherPrice(), 30);
    EXPECT_EQ(collections.UnlockNewSprinklePrice(), 40);
    EXPECT_FALSE(collections.IsForceGalleryShowEnabled());
}

TEST(CollectionsAsset, TheShippedAssetHoldsTheRemoteDefaultsAndAPictureForEveryTab) {
    GameplayTests::ContentWorld content;
    Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
    CollectionsData::RegisterAsset();
    // Capturing starts before the load, so errors logged while the asset is read are counted too.
    LogCapture log;
    auto shipped = Engine::Resources::Load<CollectionsData>(Paths::Data::CollectionsDataPath);
    ASSERT_TRUE(shipped);
    EXPECT_TRUE(log.Entries(LogType::Error).empty());
    auto remote = Engine::ScriptableObject::CreateInstance<CollectionsData>();
    // Builds a second set of collections from the default remote values on an empty instance. The
    // shipped asset has to agree with it, or a player's gifts would change depending on whether a
    // remote update had arrived.
    ProgressTests::ApplyCollections(*remote, AdvertisingAbTestData());
    EXPECT_EQ(shipped->SequenceUnlockCups(), remote->SequenceUnlockCups());
    EXPECT_EQ(shipped->SequenceUnlockPitchers(), remote->SequenceUnlockPitchers());
    EXPECT_EQ(shipped->SequenceUnlockChocolatePitchers(), remote->SequenceUnlockChocolatePitchers());
    EXPECT_EQ(shipped->SequenceUnlockSprinkles(), remote->SequenceUnlockSprinkles());
    ASSERT_EQ(shipped->GiftLevels().size(), remote->GiftLevels().size());
    for (std::size_t i = 0; i < shipped->GiftLevels().size(); ++i) {
        EXPECT_EQ(shipped->GiftLevels()[i].level, remote->GiftLevels()[i].level);
        EXPECT_EQ(shipped->GiftLevels()[i].type, remote->GiftLevels()[i].type);
    }
    // The open settings are compared by their effect, level by level, over a range that reaches
    // past the last listed level, 14.
    for (int level = 0; level < 30; ++level) EXPECT_EQ(shipped->GetGiftOpenType(level), remote->GetGiftOpenType(level));
    EXPECT_EQ(shipped->OrderCups().size(), 9u);
    EXPECT_EQ(shipped->AdsCollectionMoney(), 250);
    EXPECT_EQ(shipped->UnlockNewChocolatePitcherPrice(), 2000);
    using Tab = ShopCollectionController::TabType;
    for (Tab tab : {Tab::Cups, Tab::Pitchers, Tab::ChocolatePitchers, Tab::Sprinkles}) {
        EXPECT_TRUE(shipped->GetTabImage(tab)) << Core::EnumName(tab);
    }
    // None is no tab and has no picture; asking for one throws instead of giving an empty image.
    EXPECT_THROW(shipped->GetTabImage(Tab::None), Core::KeyNotFoundException);
}

TEST(CollectionsAsset, AnUnknownItemNameDropsTheAsset) {
    GameplayTests::ContentWorld content;
    CollectionsData::RegisterAsset();
    // One unknown name beside a valid one is enough to lose the whole asset: the load gives
    // nothing, and the logged error names the field it stumbled on.
    content.WriteAsset<CollectionsData>("Data/Collections/Data_Collections.json",
                                        R"({"sequenceUnlockCups": ["Default", "Teacup"]})");
    LogCapture log;
    EXPECT_FALSE(Engine::Resources::Load<CollectionsData>(Paths::Data::CollectionsDataPath));
    EXPECT_TRUE(log.HasContaining(LogType::Error, "sequenceUnlockCups"));
}

}  // namespace
