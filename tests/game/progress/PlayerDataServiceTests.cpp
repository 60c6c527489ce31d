// Saved progress: defaults of a fresh install, what the store holds, the currencies, the level counters, owned
// items and their unlocks, the chest prize check, and saved values that cannot be read.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/math/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/flow/Services.h"
#include "game/levels/LevelService.h"
#include "game/progress/PlayerDataService.h"
#include "tests/game/progress/ProgressTestSupport.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::PlayerPrefs;
using GiftType = CollectionsData::GiftType;

// Checks saved progress in both directions: values written through the service are read back from
// the raw store, and values put into the store are read through the service. The lists are read
// from the store once per service and then kept in memory, so a test that prepares a stored list
// does so before the service first needs it. A second service over the same store plays the part
// of a restarted game. The prize tests at the end add the collections and the chest plan, because
// the answer there depends on what is owned and which prize comes next.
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
    // The stored numbers are the enum values themselves, so renumbering an enum would change the
    // meaning of every existing save.
    EXPECT_EQ(PlayerPrefs::GetInt("current_cup"), 11);
    EXPECT_EQ(PlayerPrefs::GetInt("current_chocolate_pitcher"), 58);
    EXPECT_EQ(PlayerPrefs::GetInt("current_sprinkle"), 55);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("is_sound_enabled", -1), 0);
    EXPECT_EQ(player.GetCurrentChocolatePitcherType(), PitcherType::ChocolateKetchup);
}

TEST(PlayerDataService, OnlyAStoredOneReadsAsOn) {
    GameplayTests::ContentWorld content;
    PlayerDataService player;
    // The values 2 and -1 are there to show that the test is for exactly 1 and not for anything
    // other than 0.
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
    // Index 0 is a real level, so -1 is what says that no bonus level has been played.
    EXPECT_EQ(player.LastPlayBonusLevelIndex(), -1);
    EXPECT_EQ(player.ActiveCharacterSequenceIndex(), 0);
    EXPECT_EQ(player.Stars(), 0);
    EXPECT_EQ(player.UnlockedSprinkles(), (std::vector<SprinkleType>{SprinkleType::Cinnamon}));
    // Starts at 0 so that the -1 checked below can only come from the call, which writes it when
    // the picture has no score.
    int best = 0;
    EXPECT_FALSE(player.GetSurfaceMaxScore(SurfacePictureType::Heart, best));
    EXPECT_EQ(best, -1);
}

TEST(PlayerDataService, CountersAreStoredUnderTheirExactKeys) {
    GameplayTests::ContentWorld content;
    PlayerDataService player;
    // Written straight to the store after the service was built, and still seen by it: the level
    // index is not copied at construction.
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
    // The doubled ending belongs to the saved name. Tidying it up would lose the value in existing
    // saves.
    EXPECT_EQ(PlayerPrefs::GetInt("active_character_sequence_index_index"), 9);
    // The fallback of -5 would show if nothing had been written, so the 0 is really stored.
    EXPECT_EQ(PlayerPrefs::GetInt("stars", -5), 0);  // never stored below 0
    player.SetStars(42);
    EXPECT_EQ(player.Stars(), 42);
}

TEST(PlayerDataService, BestScoresKeepTheBestStarsPerPictureInTheStore) {
    GameplayTests::ContentWorld content;
    {
        PlayerDataService player;
        // The best value comes in the middle, so neither keeping the first score nor keeping the
        // last one would give 3.
        for (int stars : {2, 3, 1}) player.SetSurfaceMaxScore(SurfacePictureType::Heart, stars);
        // A score of 0 still makes an entry, which is how a picture once played differs from one
        // never played.
        player.SetSurfaceMaxScore(SurfacePictureType::Bat, 0);
        int best = -1;
        ASSERT_TRUE(player.GetSurfaceMaxScore(SurfacePictureType::Heart, best));
        EXPECT_EQ(best, 3);
    }
    // Comparing parsed values instead of text leaves spacing and the order of fields free. The
    // order of the entries still counts.
    EXPECT_EQ(nlohmann::json::parse(PlayerPrefs::GetString("surfaces_scores")),
              nlohmann::json::parse(R"([{"surfaceType":1,"maxScore":3},{"surfaceType":7,"maxScore":0}])"));
    // The first service has gone with its block, so this one can know the scores only from the
    // store.
    PlayerDataService restarted;
    int best = -1;
    ASSERT_TRUE(restarted.GetSurfaceMaxScore(SurfacePictureType::Bat, best));
    EXPECT_EQ(best, 0);
}

TEST(PlayerDataService, UnreadableStoredListsReadAsTheirDefaultsAndTheTextStays) {
    GameplayTests::ContentWorld content;
    // In turn: broken JSON, an object in place of a list, a name where a number is stored, and a
    // list whose second entry is a fraction. The last one also loses its valid first entry.
    const char* texts[] = {"{", "{\"a\":1}", "[\"Cinnamon\"]", "[1, 2.5]"};
    for (const char* text : texts) {
        PlayerPrefs::SetString("unlocked_sprinkles", text);
        PlayerPrefs::SetString("surfaces_scores", text);
        // Built anew for each text, since a service that had already read its lists would not look
        // at the store again.
        PlayerDataService player;
        EXPECT_EQ(player.UnlockedSprinkles(), (std::vector<SprinkleType>{SprinkleType::Cinnamon})) << text;
        int best = 0;
        EXPECT_FALSE(player.GetSurfaceMaxScore(SurfacePictureType::Heart, best)) << text;
        // Reading must not write the default back: the unreadable text remains until the list
        // changes.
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
    // The same address, not just equal content, shows that callers get the list kept in memory,
    // and the later store write of "[2]" does not reach it.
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
    // The count is the current topping plus the other owned ones, at most two of them. In the last
    // row Donut is not among the three owned, so two of those three are drawn and the total is 3.
    const Case cases[] = {{"[1]", SprinkleType::Cinnamon, 1u},
                          {"[1,2]", SprinkleType::Cinnamon, 2u},
                          {"[1,2,3,4,5]", SprinkleType::Stars, 3u},
                          {"[1,2,3]", SprinkleType::Donut, 3u}};  // the current one need not be owned
    for (const auto& c : cases) {
        PlayerPrefs::SetString("unlocked_sprinkles", c.owned);
        for (int seed = 0; seed < 20; ++seed) {
            Engine::Random::InitState(seed);
            // A new service is needed for each draw so that the owned list of this row is read,
            // not one left in memory.
            PlayerDataService player;
            player.SetCurrentSprinkle(c.current);
            const auto offered = player.GetSprinkleForDecoration();
            ASSERT_EQ(offered.size(), c.count) << c.owned;
            EXPECT_EQ(offered[0], c.current);
            // A set drops duplicates, so equal sizes mean that no topping is offered twice, the
            // current one included.
            EXPECT_EQ(std::set<SprinkleType>(offered.begin(), offered.end()).size(), offered.size()) << c.owned;
            const auto& owned = player.UnlockedSprinkles();
            // Skips the first entry, which is the current topping and need not be owned.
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
        // Setting the same seed again must repeat the offer exactly, so the draw may not use any
        // other source of randomness or remember the previous offer.
        Engine::Random::InitState(seed);
        EXPECT_EQ(player.GetSprinkleForDecoration(), first);
        seen.insert(first);
    }
    // The current topping leaves five others to draw two from, which allows ten different pairs,
    // so thirty seeds should show more than five different offers.
    EXPECT_GT(seen.size(), 5u);  // not a fixed pick
}

TEST(PlayerDataService, StarsForProgressCountEveryThresholdReached) {
    GameplayTests::ContentWorld content;
    // No level service is set yet, so the built-in thresholds count. They lie at 0.3, 0.6 and 0.9,
    // and reaching one exactly is enough: 0.29 gives no star, 0.3 gives one.
    const std::pair<float, int> defaults[] = {{0.0f, 0},  {0.29f, 0}, {0.3f, 1}, {0.6f, 2},
                                              {0.89f, 2}, {0.9f, 3},  {1.0f, 3}};
    for (auto [progress, stars] : defaults) {
        EXPECT_EQ(PlayerDataService::GetStarCountForProgress(progress), stars) << progress;
    }
    auto table = Engine::ScriptableObject::CreateInstance<LevelsData>();
    LevelsData::FromJson(*table, {{"countStarsByPercentProgress", {0.5, 0.7, 0.95}}});
    // The level service takes the player data and the Ua service by reference, so both must be in
    // place before it is made.
    Services::SetPlayerData(std::make_shared<PlayerDataService>());
    Services::SetUa(std::make_shared<UaService>());
    Services::SetLevel(std::make_shared<LevelService>(*Services::PlayerData(), *Services::Ua(), table));
    // The thresholds of the table now replace the built-in ones: 0.9 gave three stars above but
    // gives two here, because the third needs 0.95.
    const std::pair<float, int> table_cases[] = {{0.49f, 0}, {0.5f, 1}, {0.9f, 2}, {0.95f, 3}};
    for (auto [progress, stars] : table_cases) {
        EXPECT_EQ(PlayerDataService::GetStarCountForProgress(progress), stars) << progress;
    }
}

TEST(PlayerDataService, AFreshInstallReadsEveryOtherDefault) {
    GameplayTests::ContentWorld content;
    PlayerDataService player;
    // The shown level is the stored index plus one, so an empty store reads as level 1.
    EXPECT_EQ(player.Level(), 1);
    EXPECT_EQ(player.Money(), 0);
    EXPECT_EQ(player.Keys(), 0);
    EXPECT_FALSE(player.IsMaxKeysReceived());
    EXPECT_EQ(player.CafeUpgradeLevel(), 1);
    EXPECT_EQ(player.UnlockedCups(), (std::vector<CupType>{CupType::Default}));
    EXPECT_EQ(player.UnlockedPitchers(), (std::vector<PitcherType>{PitcherType::Default}));
    EXPECT_EQ(player.UnlockedChocolatePitchers(), (std::vector<PitcherType>{PitcherType::ChocolateTube}));
    EXPECT_EQ(player.UnlockCupIndex(), -1);
    EXPECT_EQ(player.UnlockPitchersIndex(), -1);
    EXPECT_EQ(player.UnlockChocolatePitchersIndex(), -1);
    EXPECT_EQ(player.UnlockSprinklesIndex(), -1);
    EXPECT_EQ(player.PrizeIndex(), 0);
    EXPECT_FALSE(player.IsFirstLaunched());
    EXPECT_FALSE(player.IsShowKeys());
    EXPECT_FALSE(player.WasSprinkleChoiceTutorialShown());
    EXPECT_EQ(player.LastGiftToShow(), GiftType::None);
    EXPECT_EQ(player.NewGalleryNotificationPicturesCount(), 0);
    EXPECT_EQ(player.LastGetStars(), 0);
    EXPECT_EQ(player.GetCurrentLevelAttempts(), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("unlocked_cups"));  // defaults are not written until a list changes
}

TEST(PlayerDataService, AnExistingSaveReadsBackUnderItsKeys) {
    GameplayTests::ContentWorld content;
    PlayerPrefs::SetInt("coins", 1250);
    PlayerPrefs::SetInt("keys", 2);
    PlayerPrefs::SetInt("cafe_upgrade_level", 4);
    PlayerPrefs::SetInt("unlock_cup_index", 3);
    PlayerPrefs::SetInt("unlock_pitcher_index", 2);
    PlayerPrefs::SetInt("unlock_chocolate_pitcher_index", 1);
    PlayerPrefs::SetInt("unlock_sprinkle_index", 5);
    PlayerPrefs::SetInt("prize_index", 12);
    // This spelling of the key is the one behind IsFirstLaunched. It differs from the getter's
    // name and has to stay for existing saves to be read.
    PlayerPrefs::SetInt("is_fast_launched", 1);
    PlayerPrefs::SetInt("is_show_keys", 1);
    PlayerPrefs::SetInt("sprinkle_choice_tutorial", 1);
    // The gift is saved by its enum number, and 3 is ChocolatePitcher.
    PlayerPrefs::SetInt("last_not_shown_gift", 3);
    PlayerPrefs::SetInt("new_gallery_notification_pictures_count", 2);
    PlayerPrefs::SetString("unlocked_cups", "[1,6,3]");
    PlayerPrefs::SetString("unlocked_pitchers", "[1,2]");
    PlayerPrefs::SetString("unlocked_chocolate_pitchers", "[50,56]");
    PlayerPrefs::SetString("level_attempts", R"([{"level":0,"attempts":2},{"level":1,"attempts":5}])");
    // Built after the store is filled, because the lists are read once and then kept.
    PlayerDataService player;
    EXPECT_EQ(player.Money(), 1250);
    EXPECT_EQ(player.Keys(), 2);
    EXPECT_EQ(player.CafeUpgradeLevel(), 4);
    EXPECT_EQ(player.UnlockCupIndex(), 3);
    EXPECT_EQ(player.UnlockPitchersIndex(), 2);
    EXPECT_EQ(player.UnlockChocolatePitchersIndex(), 1);
    EXPECT_EQ(player.UnlockSprinklesIndex(), 5);
    EXPECT_EQ(player.PrizeIndex(), 12);
    EXPECT_TRUE(player.IsFirstLaunched());
    EXPECT_TRUE(player.IsShowKeys());
    EXPECT_TRUE(player.WasSprinkleChoiceTutorialShown());
    EXPECT_EQ(player.LastGiftToShow(), GiftType::ChocolatePitcher);
    EXPECT_EQ(player.NewGalleryNotificationPicturesCount(), 2);
    EXPECT_EQ(player.UnlockedCups(), (std::vector<CupType>{CupType::Default, CupType::Unicorn, CupType::Cactus}));
    EXPECT_EQ(player.UnlockedPitchers(), (std::vector<PitcherType>{PitcherType::Default, PitcherType::Bear}));
    EXPECT_EQ(player.UnlockedChocolatePitchers(),
              (std::vector<PitcherType>{PitcherType::ChocolateTube, PitcherType::ChocolateIceCream}));
    EXPECT_EQ(player.GetLevelAttempts(1), 5);
}

TEST(PlayerDataService, KeysAreStoredWithinZeroToThree) {
    GameplayTests::ContentWorld content;
    PlayerDataService player;
    // Values are limited as they are written: 5 is stored as 3 and -2 as 0. Only a stored 3 counts
    // as having all keys.
    const std::pair<int, int> cases[] = {{5, 3}, {-2, 0}, {2, 2}, {3, 3}};
    for (auto [written, stored] : cases) {
        player.SetKeys(written);
        EXPECT_EQ(PlayerPrefs::GetInt("keys", -9), stored) << written;
        EXPECT_EQ(player.IsMaxKeysReceived(), stored == 3) << written;
    }
}

TEST(PlayerDataService, CurrenciesAreStoredNeverBelowZeroAndAnnounced) {
    GameplayTests::ContentWorld content;
    PlayerDataService player;
    std::vector<std::pair<CurrencyType, int>> events;
    player.OnValueCurrencyChanged.Subscribe([&](CurrencyType type, int value) { events.emplace_back(type, value); });
    // The event carries the amount after limiting, so -10 is announced as 0. It is raised even
    // though the balance was already 0.
    player.SetMoney(-10);
    EXPECT_EQ(PlayerPrefs::GetInt("coins", -9), 0);
    player.SetStars(-1);
    EXPECT_EQ(PlayerPrefs::GetInt("stars", -9), 0);
    player.SetMoney(300);
    EXPECT_EQ(events, (std::vector<std::pair<CurrencyType, int>>{
                          {CurrencyType::Money, 0}, {CurrencyType::Star, 0}, {CurrencyType::Money, 300}}));
    EXPECT_EQ(player.GetCurrencyValue(CurrencyType::Money), 300);
    EXPECT_EQ(player.GetCurrencyValue(CurrencyType::Star), 0);
    // Neither value names a currency with a balance, so each must raise an argument error that
    // names the parameter, instead of reading as 0.
    for (CurrencyType other : {CurrencyType::None, static_cast<CurrencyType>(3)}) {
        try {
            player.GetCurrencyValue(other);
            ADD_FAILURE() << "no error";
        } catch (const Core::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), "currencyType");
        }
    }
    player.SetKeys(2);
    EXPECT_EQ(events.size(), 3u);  // keys raise nothing
}

TEST(PlayerDataService, FinishingABonusLevelAdvancesEveryCounterAndAnnouncesItOnce) {
    GameplayTests::ContentWorld content;
    PlayerDataService player;
    PlayerPrefs::SetInt("LEVEL", 5);
    player.SetLastLevelGroupIndex(2);
    player.SetBonusLevelIndex(1);
    int changes = 0;
    player.OnLevelChanged.Subscribe([&] { ++changes; });
    // A bonus level moves four values: the level index from 5 to 6, the group index from 2 to 3,
    // the bonus index from 1 to 2, and the last played bonus level to 6, which is the level index
    // after the increase and not the one just finished.
    player.IncreaseLevel(true);
    EXPECT_EQ(player.CurrentLevelIndex(), 6);
    EXPECT_EQ(player.Level(), 7);
    EXPECT_EQ(player.LastLevelGroupIndex(), 3);
    EXPECT_EQ(player.BonusLevelIndex(), 2);
    EXPECT_EQ(player.LastPlayBonusLevelIndex(), 6);
    // Four counters changed but listeners hear of it once, so they do not redraw on half-updated
    // progress.
    EXPECT_EQ(changes, 1);
    // A normal level moves only the level and group indexes; both bonus values stay where the
    // bonus level left them.
    player.IncreaseLevel(false);
    EXPECT_EQ(player.CurrentLevelIndex(), 7);
    EXPECT_EQ(player.LastLevelGroupIndex(), 4);
    EXPECT_EQ(player.BonusLevelIndex(), 2);
    EXPECT_EQ(player.LastPlayBonusLevelIndex(), 6);
    EXPECT_EQ(changes, 2);
}

TEST(PlayerDataService, LevelStartsAreCountedPerLevelIndex) {
    GameplayTests::ContentWorld content;
    PlayerDataService player;
    // The first start of a level creates its record with a count of 1. A level without a record
    // reads as 0 and is not stored.
    player.IncreaseLevelAttempts(7);
    EXPECT_EQ(nlohmann::json::parse(PlayerPrefs::GetString("level_attempts")),
              nlohmann::json::parse(R"([{"level":7,"attempts":1}])"));
    EXPECT_EQ(player.GetLevelAttempts(7), 1);
    EXPECT_EQ(player.GetLevelAttempts(8), 0);
    // Makes index 7 the current level, so the next call adds to the record made above instead of
    // starting a new one.
    PlayerPrefs::SetInt("LEVEL", 7);
    player.IncreaseCurrentLevelAttempts();
    EXPECT_EQ(player.GetCurrentLevelAttempts(), 2);
    PlayerDataService restarted;
    EXPECT_EQ(restarted.GetLevelAttempts(7), 2);
}

TEST(PlayerDataService, AStoredStartRecordWithoutAFieldReadsMinusOneForIt) {
    GameplayTests::ContentWorld content;
    PlayerPrefs::SetString("level_attempts", R"([{"level":4}])");
    PlayerDataService player;
    EXPECT_EQ(player.GetLevelAttempts(4), -1);
    // The missing count was taken as -1 and one is added to that, so the first start after such a
    // record gives 0, not 1.
    player.IncreaseLevelAttempts(4);
    EXPECT_EQ(player.GetLevelAttempts(4), 0);
}

TEST(PlayerDataService, UnlockingAddsNewItemsOnceAndAnnouncesEveryNonEmptyUnlock) {
    GameplayTests::ContentWorld content;
    PlayerDataService player;
    int unlocks = 0;
    player.OnGameItemUnlocked.Subscribe([&] { ++unlocks; });
    // An empty request does nothing at all: no event, and no key written to the store.
    player.UnlockCups({});
    EXPECT_EQ(unlocks, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("unlocked_cups"));
    // None is skipped and the second Cat adds nothing, so one item is gained. The event is raised
    // once per call, not once per item.
    player.UnlockCups({CupType::None, CupType::Cat, CupType::Cat});
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(player.UnlockedCups(), (std::vector<CupType>{CupType::Default, CupType::Cat}));
    EXPECT_EQ(PlayerPrefs::GetString("unlocked_cups"), "[1,5]");
    // Overwrites the store behind the service's back. The list in memory is what counts, so the
    // next unlock writes it out again over this text.
    PlayerPrefs::SetString("unlocked_cups", "stale");
    player.UnlockCups({CupType::Default, CupType::Cat});
    EXPECT_EQ(unlocks, 2);                                        // nothing new, still announced
    EXPECT_EQ(PlayerPrefs::GetString("unlocked_cups"), "[1,5]");  // and stored again
    // The other three kinds follow the same rules under their own keys. Each stored list begins
    // with the default item of its kind, followed by the new one.
    player.UnlockPitchers({PitcherType::Whale});
    player.UnlockChocolatePitchers({PitcherType::ChocolateOil});
    player.UnlockSprinkles({SprinkleType::Oreo});
    EXPECT_EQ(unlocks, 5);
    EXPECT_EQ(PlayerPrefs::GetString("unlocked_pitchers"), "[1,8]");
    EXPECT_EQ(PlayerPrefs::GetString("unlocked_chocolate_pitchers"), "[50,54]");
    EXPECT_EQ(PlayerPrefs::GetString("unlocked_sprinkles"), "[1,51]");
}

TEST(PlayerDataService, PlainValuesAreStoredUnderTheirExactKeys) {
    GameplayTests::ContentWorld content;
    PlayerDataService player;
    player.SetCafeUpgradeLevel(6);
    player.SetUnlockCupIndex(1);
    player.SetUnlockPitchersIndex(2);
    player.SetUnlockChocolatePitchersIndex(3);
    player.SetUnlockSprinklesIndex(4);
    player.SetPrizeIndex(9);
    player.SetLastGiftToShow(GiftType::Sprinkles);
    player.SetNewGalleryNotificationPicturesCount(3);
    player.SetIsFirstLaunched(true);
    player.SetIsShowKeys(true);
    player.SetWasSprinkleChoiceTutorialShown(true);
    player.SetLastGetStars(2);
    // The gift kind is stored as its number, 4 for Sprinkles.
    const std::pair<const char*, int> stored[] = {
        {"cafe_upgrade_level", 6},      {"unlock_cup_index", 1},
        {"unlock_pitcher_index", 2},    {"unlock_chocolate_pitcher_index", 3},
        {"unlock_sprinkle_index", 4},   {"prize_index", 9},
        {"last_not_shown_gift", 4},     {"new_gallery_notification_pictures_count", 3},
        {"is_fast_launched", 1},        {"is_show_keys", 1},
        {"sprinkle_choice_tutorial", 1}};
    // No expected value is -9, so a key that was never written fails the comparison.
    for (auto [key, value] : stored) EXPECT_EQ(PlayerPrefs::GetInt(key, -9), value) << key;
    EXPECT_EQ(player.LastGetStars(), 2);
    // A new service over the same store knows nothing of the 2, so this value lasts only as long
    // as its service.
    EXPECT_EQ(PlayerDataService().LastGetStars(), 0);  // memory only
}

TEST(PlayerDataService, CorruptSavedValuesReadAsSafeValuesAndLeaveTheRestOfTheSave) {
    GameplayTests::ContentWorld content;
    // These three numbers are readable but out of range and are brought into it on reading: -40
    // coins and -3 stars become 0, and 7 keys become 3.
    PlayerPrefs::SetInt("coins", -40);
    PlayerPrefs::SetInt("stars", -3);
    PlayerPrefs::SetInt("keys", 7);
    // Text under a key that should hold a number reads as the default index 0.
    PlayerPrefs::SetString("LEVEL", "twelve");
    // The name beside the valid 1 makes the whole list unreadable, so the default list is used and
    // a warning names the key.
    PlayerPrefs::SetString("unlocked_cups", "[1,\"Cat\"]");
    PlayerPrefs::SetString("unlocked_pitchers", "[1,2]");
    PlayerPrefs::SetString("level_attempts", R"([{"level":"x"}])");
    // Capturing starts before the service exists, so the warning is caught whenever the list is
    // first read.
    Engine::LogCapture log;
    PlayerDataService player;
    EXPECT_EQ(player.Money(), 0);
    EXPECT_EQ(player.Stars(), 0);
    EXPECT_EQ(player.Keys(), 3);
    EXPECT_EQ(player.CurrentLevelIndex(), 0);
    EXPECT_EQ(player.UnlockedCups(), (std::vector<CupType>{CupType::Default}));
    EXPECT_EQ(player.UnlockedPitchers().size(), 2u);  // a bad list spoils only itself
    EXPECT_EQ(player.GetLevelAttempts(0), 0);
    EXPECT_TRUE(log.Has(Engine::LogType::Warning,
                        "[PlayerDataService] The saved list \"unlocked_cups\" is "
                        "unreadable; its default is used until it next changes."));
    // The damaged text is still in the store after reading; it is replaced only when the list next
    // changes.
    EXPECT_EQ(PlayerPrefs::GetString("unlocked_cups"), "[1,\"Cat\"]");
}

TEST(PlayerDataService, ClearingWipesTheWholeStoreAndTheListsRead) {
    GameplayTests::ContentWorld content;
    PlayerDataService player;
    // Unlocking and scoring fill the lists in memory as well as the store, so clearing has both to
    // empty.
    player.UnlockCups({CupType::Mario});
    player.SetSurfaceMaxScore(SurfacePictureType::Heart, 3);
    player.SetMoney(500);
    // A key the service does not own shows that the entire store is wiped and not only the
    // service's own entries.
    PlayerPrefs::SetString("someone_elses_key", "x");
    player.ClearPlayerData();
    EXPECT_FALSE(PlayerPrefs::HasKey("someone_elses_key"));
    EXPECT_EQ(player.Money(), 0);
    EXPECT_EQ(player.UnlockedCups(), (std::vector<CupType>{CupType::Default}));
    int best = 0;
    EXPECT_FALSE(player.GetSurfaceMaxScore(SurfacePictureType::Heart, best));
    // Storing a list writes out everything held in memory, so a Mario left there by the clearing
    // would return to the save with this unlock.
    player.UnlockCups({CupType::Cat});
    EXPECT_EQ(PlayerPrefs::GetString("unlocked_cups"), "[1,5]");  // the wiped Mario is not written back
}

// Supplies default progress for the prize checks, where the chest plan names a preferred kind and
// the collections decide whether any item of it is still to be won. OwnEvery removes one kind from
// the choice by unlocking its whole sequence.
class PrizeCheck : public ::testing::Test {
protected:
    // Declared first because both references below are bound to what it provides.
    ProgressTests::DefaultProgress progress;
    PlayerDataService& player = progress.player();
    CollectionsData& collections = progress.collections();

    void OwnEvery(GiftType kind) {
        switch (kind) {
            case GiftType::Cup:
                player.UnlockCups(collections.SequenceUnlockCups());
                break;
            case GiftType::Pitcher:
                player.UnlockPitchers(collections.SequenceUnlockPitchers());
                break;
            case GiftType::ChocolatePitcher:
                player.UnlockChocolatePitchers(collections.SequenceUnlockChocolatePitchers());
                break;
            // Takes every remaining value as Sprinkles, None included, so callers should not pass
            // None.
            default:
                player.UnlockSprinkles(collections.SequenceUnlockSprinkles());
        }
    }
};

TEST_F(PrizeCheck, ThePreferredKindComesFirstThenTheOthersInCyclicOrder) {
    // The index may run past the end of the plan and is reduced by its length: 30 modulo 27 is 3,
    // the fourth entry.
    player.SetPrizeIndex(30);  // 30 of 27 prizes: position 3, chest 7 with a Cup
    const GiftType expected[] = {GiftType::Cup, GiftType::Pitcher, GiftType::ChocolatePitcher, GiftType::Sprinkles,
                                 GiftType::None};
    // Each round expects the next kind in the circle and then unlocks all of it, so the following
    // round has to look one kind further. In the fifth round nothing is left and the answer is
    // None.
    for (int owned = 0; owned < 5; ++owned) {
        GiftType gift = GiftType::Cup;
        EXPECT_EQ(player.IsCanGivePrizeItem(gift), expected[owned] != GiftType::None) << owned;
        EXPECT_EQ(gift, expected[owned]) << owned;
        // Stops before the last round, whose expected kind is None and has nothing to unlock.
        if (owned < 4) OwnEvery(expected[owned]);
    }
}

TEST_F(PrizeCheck, TheSearchWrapsFromToppingsToCups) {
    // Position 1 is the second prize of the plan, chest 6 with Sprinkles. It is the last kind in
    // the circle, so once all toppings are owned the search has to go on from the beginning, with
    // cups.
    player.SetPrizeIndex(1);  // Sprinkles
    OwnEvery(GiftType::Sprinkles);
    GiftType gift = GiftType::None;
    EXPECT_TRUE(player.IsCanGivePrizeItem(gift));
    EXPECT_EQ(gift, GiftType::Cup);
}

TEST_F(PrizeCheck, PrizePlansOutsideTheDefaultOne) {
    struct Case {
        const char* prizes;
        bool given;
        GiftType gift;
    };
    // An empty plan offers nothing, even though items are still to be won. A prize of kind None is
    // no refusal: the search then begins with cups.
    const Case cases[] = {{"[]", false, GiftType::None},
                          {R"([{"indexChest": 1, "giftType": "None"}])", true, GiftType::Cup},
                          {R"([{"indexChest": 1, "giftType": "ChocolatePitcher"}])", true, GiftType::ChocolatePitcher}};
    for (const auto& c : cases) {
        // Changes the shared chest plan that the player data consults; "null" leaves the money
        // gifts as they are.
        Data::Chests()->UpdatePrizesAndRandomMoneyGifts(c.prizes, "null");
        // No row expects Sprinkles, so the kind compared below must have been written by the call.
        GiftType gift = GiftType::Sprinkles;
        EXPECT_EQ(player.IsCanGivePrizeItem(gift), c.given) << c.prizes;
        EXPECT_EQ(gift, c.gift) << c.prizes;
    }
}

TEST_F(PrizeCheck, AllItemsCountOnlyCupsAndPitchers) {
    EXPECT_EQ(player.MaxUnlockCups(), 9);
    EXPECT_EQ(player.MaxUnlockPitchers(), 9);
    EXPECT_EQ(player.MaxUnlockChocolatePitchers(), 9);
    EXPECT_EQ(player.MaxUnlockSprinkles(), 9);
    // Cups alone are not enough: the answer turns true only when the pitchers are complete as
    // well.
    OwnEvery(GiftType::Cup);
    EXPECT_FALSE(player.IsAllGameItemsReceived());
    OwnEvery(GiftType::Pitcher);
    EXPECT_TRUE(player.IsAllGameItemsReceived());  // toppings and chocolate pitchers still missing
}

}  // namespace
