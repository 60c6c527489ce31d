// Which level is played now: the bonus rhythm, the choice of the next regular level by stars and saved scores,
// the theme announcements and the current level's scripted paths.
#include <gtest/gtest.h>

#include "devtools/ua/UaService.h"
#include "game/flow/Data.h"
#include "game/levels/AdvertisingAbTestData.h"
#include "game/levels/LevelService.h"
#include "game/progress/PlayerDataService.h"
#include "gameplay/PitchersData.h"
#include "tests/game/levels/LevelTestSupport.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using LevelTests::Level;
using LevelTests::Pictures;
using LevelTests::Table;

// A null level reads as "none", so due and undue bonus levels can stand in the same table of
// expected names.
std::string Name(const std::shared_ptr<LevelInfo>& level) {
    return level ? Core::EnumName(level->surfacePictureType) : std::string("none");
}

// The order of the members matters: they are destroyed from the last to the first, so the service
// goes while the player data and the UA service it was built on still live. Its destructor takes
// its subscription off the UA service, which needs that one alive.
class Levels : public ::testing::Test {
protected:
    LevelService& Service(Engine::Ref<LevelsData> table) {
        // A second call builds the new service before the old one is destroyed, and a reference
        // returned by an earlier call dangles afterwards.
        service = std::make_unique<LevelService>(player, ua, std::move(table));
        return *service;
    }
    void Finish(const char* picture, int stars) {
        SurfacePictureType type{};
        // The assertion leaves only this helper when the name is unknown; the calling test goes on
        // without the score.
        ASSERT_TRUE(PictureByName(picture, type));
        // This saves the stars as the picture's best score. Tests that depend on the player's
        // total set it themselves through SetStars.
        player.SetSurfaceMaxScore(type, stars);
    }
    static bool PictureByName(const char* name, SurfacePictureType& type) {
        for (const auto& entry : Core::EnumEntries<SurfacePictureType>()) {
            if (entry.name == name) {
                type = entry.value;
                return true;
            }
        }
        return false;
    }

    GameplayTests::ContentWorld content;
    PlayerDataService player;
    UaService ua;
    std::unique_ptr<LevelService> service;
};

TEST_F(Levels, BonusLevelsComeAtTheirStartThenEverySoManyLevelsInTableOrder) {
    // The table gives no rhythm of its own, so the defaults hold: the first bonus at level 3, then
    // one every 6 levels. With counters from zero, counter 2 is the third level. After a bonus
    // played at 3 the next is due at 3 + 6 = 9, so 8 gives none; after one at 10, 15 gives none
    // and 16 is due.
    auto& levels = Service(Table({Level("Heart"), Level("Tulip", 0, true), Level("Rosetta"), Level("Bat", 0, true)}));
    struct Case {
        int counter, bonusIndex, lastPlayed;
        const char* expected;
    };
    const Case cases[] = {
        {0, 0, -1, "none"},  {1, 0, -1, "none"}, {2, 0, -1, "Tulip"}, {40, 0, -1, "Tulip"},
        {8, 1, 3, "none"},   {9, 1, 3, "Bat"},   {9, 2, 3, "Tulip"},  {16, 3, 10, "Bat"},
        {15, 3, 10, "none"}, {2, -1, -1, "Bat"},  // a negative saved index still cycles
    };
    for (const auto& c : cases) {
        // Both saved values are set for each row, so no row depends on the one before. The index
        // wraps around the two bonus levels: 2 gives Tulip again, 3 gives Bat, and -1 wraps to the
        // last, Bat.
        player.SetBonusLevelIndex(c.bonusIndex);
        player.SetLastPlayBonusLevelIndex(c.lastPlayed);
        EXPECT_EQ(Name(levels.GetBonusLevel(c.counter)), c.expected)
            << "counter " << c.counter << ", bonus index " << c.bonusIndex << ", last played " << c.lastPlayed;
    }
}

TEST_F(Levels, WithoutBonusLevelsOrWithoutATableNoBonusIsDue) {
    // Counter 2 would be due under the default rhythm, so the null comes from the empty bonus list
    // here and from the absent table below.
    EXPECT_FALSE(Service(Table({Level("Heart")})).GetBonusLevel(2));
    EXPECT_FALSE(Service({}).GetBonusLevel(2));
}

TEST_F(Levels, TheBonusRhythmFollowsTheTablesSettings) {
    auto& levels = Service(
        Table({Level("Heart"), Level("Bat", 0, true)}, {{"startBonusAtLevel", 1}, {"showBonusLevelEveryLevels", 2}}));
    // A start at level 1 makes counter 0 due at once, as 0 + 1 reaches 1. After a bonus played at
    // 1 the interval of 2 leaves counter 2 empty and makes 3 due.
    EXPECT_EQ(Name(levels.GetBonusLevel(0)), "Bat");
    player.SetLastPlayBonusLevelIndex(1);
    EXPECT_EQ(Name(levels.GetBonusLevel(2)), "none");
    EXPECT_EQ(Name(levels.GetBonusLevel(3)), "Bat");
}

TEST_F(Levels, AFreshPlayerGetsTheFirstLevelThenTheNextNeverFinishedOne) {
    auto& levels = Service(Table({Level("IceCream"), Level("Heart"), Level("Rosetta", 15), Level("Tulip")}));
    EXPECT_EQ(Name(levels.CurrentLevelInfo()), "IceCream");
    // One star is enough for a level to count as finished; the choice moves on to the next picture
    // without a saved score instead of asking for a better one.
    Finish("IceCream", 1);
    EXPECT_EQ(Name(levels.CurrentLevelInfo()), "Heart");
    Finish("Heart", 3);
    EXPECT_EQ(Name(levels.CurrentLevelInfo()), "Tulip");  // the 15-star group is still closed
}

TEST_F(Levels, MoreStarsOpenTheNextGroupBeforeAnyRepeat) {
    auto& levels = Service(Table({Level("Rosetta", 15), Level("IceCream"), Level("Heart")}));
    Finish("IceCream", 1);
    Finish("Heart", 1);
    // The threshold is inclusive: exactly 15 stars open the group that needs 15. Its unfinished
    // Rosetta then wins over repeating either finished level.
    player.SetStars(15);
    EXPECT_EQ(Name(levels.CurrentLevelInfo()), "Rosetta");
}

TEST_F(Levels, OnceEverythingOpenIsFinishedThePoorestLevelsRepeatInTurn) {
    auto& levels = Service(Table({Level("IceCream"), Level("Heart"), Level("Tulip"), Level("Smile1")}));
    Finish("IceCream", 2);
    Finish("Heart", 1);
    Finish("Tulip", 3);
    Finish("Smile1", 1);
    // The lowest saved score is 1, shared by Heart and Smile1, so only these two repeat. The
    // cursor wraps around that short list, not the whole table: 2 modulo 2 is 0, which is Heart
    // again, while IceCream with 2 stars and Tulip with 3 stay out.
    const char* expected[] = {"Heart", "Smile1", "Heart", "Smile1"};
    for (int cursor = 0; cursor < 4; ++cursor) {
        player.SetLastLevelGroupIndex(cursor);
        EXPECT_EQ(Name(levels.CurrentLevelInfo()), expected[cursor]) << cursor;
    }
}

TEST_F(Levels, TiesInStarsGoByThePositionInsideTheGroup) {
    // Smile1 is first in its group, Heart second in its own: Smile1 comes first although Heart stands earlier.
    auto& levels = Service(Table({Level("IceCream"), Level("Heart"), Level("Smile1", 15)}));
    // With 20 stars both the 0 and the 15 group are open. IceCream has 2 stars and drops out,
    // which leaves Heart at position 1 of its group and Smile1 at position 0 of the other.
    player.SetStars(20);
    Finish("IceCream", 2);
    Finish("Heart", 1);
    Finish("Smile1", 1);
    player.SetLastLevelGroupIndex(0);
    EXPECT_EQ(Name(levels.CurrentLevelInfo()), "Smile1");
    player.SetLastLevelGroupIndex(1);
    EXPECT_EQ(Name(levels.CurrentLevelInfo()), "Heart");
}

TEST_F(Levels, ADueBonusLevelComesBeforeTheRegularChoice) {
    auto& levels = Service(Table({Level("IceCream"), Level("Bat", 0, true)}));
    // The service reads the level counter from the preferences when asked, so writing the key is
    // enough to move the same service from a due bonus at 2 back to a regular level at 1.
    Engine::PlayerPrefs::SetInt(PlayerDataService::LevelKey, 2);
    EXPECT_EQ(Name(levels.CurrentLevelInfo()), "Bat");
    Engine::PlayerPrefs::SetInt(PlayerDataService::LevelKey, 1);
    EXPECT_EQ(Name(levels.CurrentLevelInfo()), "IceCream");
}

TEST_F(Levels, NoReachableGroupNamesThePlayersStars) {
    auto& levels = Service(Table({Level("IceCream", 30), Level("Heart", 15)}));
    // 14 is one short of the lowest threshold, 15, so no group qualifies. The choice throws
    // instead of returning null, and the message carries the star count.
    player.SetStars(14);
    try {
        levels.CurrentLevelInfo();
        FAIL() << "no group is reachable";
    } catch (const Core::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "Not found available levels group! Now 14 stars, look in Data_Levels!");
    }
}

TEST_F(Levels, GroupsComeInAscendingStarsWithTheirLevelsInTableOrder) {
    auto& levels = Service(
        Table({Level("Rosetta", 15), Level("IceCream"), Level("Bat", 0, true), Level("Heart"), Level("Tulip", 15)}));
    // The groups are built from the regular levels only, so Bat appears in none of them. Rosetta
    // stands first in the table, yet its group comes second because groups are sorted by the stars
    // they need; inside a group the table order stays.
    auto& groups = levels.GroupHelper().GetLevelsGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].scoreNeed, 0);
    EXPECT_EQ(Pictures(groups[0].levelsInfos), (std::vector<std::string>{"IceCream", "Heart"}));
    EXPECT_EQ(groups[1].scoreNeed, 15);
    EXPECT_EQ(Pictures(groups[1].levelsInfos), (std::vector<std::string>{"Rosetta", "Tulip"}));
}

TEST_F(Levels, TheThemeIsTheCurrentLevelsAndSettingItOnlyAnnounces) {
    auto json = Level("IceCream");
    json["themeType"] = "Fifth";
    auto& levels = Service(Table({json}));
    int raised = 0;
    // Handlers receive the service that raised the event, which lets a listener read the theme
    // from the sender.
    levels.OnThemeChanged.Subscribe([&](LevelService& sender) {
        EXPECT_EQ(&sender, &levels);
        ++raised;
    });
    EXPECT_EQ(levels.CurrentThemeType(), ThemeType::Fifth);
    // The argument is not stored. The theme is worked out from the current level on each read, so
    // after asking for Third it still reads Fifth, and the call's one effect is the event.
    levels.SetCurrentThemeType(ThemeType::Third);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(levels.CurrentThemeType(), ThemeType::Fifth);
}

TEST_F(Levels, AnyUaSettingsChangeAnnouncesTheThemeUntilTheServiceIsGone) {
    int raised = 0;
    // The service listens to the UA settings and passes a change on as its own theme event, which
    // is why a setting that has nothing to do with themes raises the count.
    Service(Table({Level("IceCream")})).OnThemeChanged.Subscribe([&](LevelService&) { ++raised; });
    ua.SetCustomMaskShowEnabled(true);
    EXPECT_EQ(raised, 1);
    // The second change comes after the service is destroyed. Its handler must be off the UA event
    // by then, or the event would call into a dead object; the empty event at the end proves the
    // removal.
    service.reset();
    ua.SetCustomMaskShowEnabled(false);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(ua.OnSettingsUpdated.IsEmpty());
}

TEST_F(Levels, TheScriptedPathsAreThoseOfTheCurrentPicture) {
    auto& levels = Service(Table({Level("Tulip")}));
    // With no pitchers data set the call throws an InvalidOperationException. Once the data is
    // there but holds only Heart, the error comes from PitchersData and names the picture it
    // lacks.
    EXPECT_THROW(levels.GetAutoPitcherForCurrentLevel(), Core::InvalidOperationException);
    auto pitchers = Engine::ScriptableObject::CreateInstance<PitchersData>();
    auto paths = Engine::ScriptableObject::CreateInstance<AutoPitcherData>();
    pitchers->AddAutoPitcherData(SurfacePictureType::Heart, paths);
    Data::SetPitchers(pitchers);
    try {
        levels.GetAutoPitcherForCurrentLevel();
        FAIL() << "Tulip has no scripted paths";
    } catch (const Core::Exception& error) {
        EXPECT_EQ(error.Message(), "[PitchersData]: not exists AutoPitcher by surface Tulip");
    }
    Finish("Tulip", 3);
    service.reset();
    // The same pitchers data now serves a service whose current picture is Heart, so the lookup
    // follows the level and returns the paths registered above.
    EXPECT_EQ(Service(Table({Level("Heart")})).GetAutoPitcherForCurrentLevel(), paths);
}

// The built-in table as the start-up leaves it with the default record pushed and split.
Engine::Ref<LevelsData> DefaultTable() {
    auto table = Engine::ScriptableObject::CreateInstance<LevelsData>();
    table->UpdateLevels(AdvertisingAbTestData().levels5);
    // UpdateLevels replaces the table but leaves the regular and bonus lists as they were; without
    // this split the service would not see the built-in levels in them.
    table->FilterLevels();
    return table;
}

TEST_F(Levels, InitializeLevelSplitsTheTableTheRemoteConfigurationLeft) {
    auto table = Table({Level("Heart")});
    auto& levels = Service(table);
    // The new table is stored but not yet split, so the regular list still shows Heart until
    // InitializeLevel runs the filter.
    table->UpdateLevels(nlohmann::json::array({Level("Tulip"), Level("Bat", 0, true)}).dump());
    EXPECT_EQ(Pictures(table->Levels()), (std::vector<std::string>{"Heart"}));
    levels.InitializeLevel();
    EXPECT_EQ(Pictures(table->Levels()), (std::vector<std::string>{"Tulip"}));
    EXPECT_EQ(Pictures(table->BonusLevels()), (std::vector<std::string>{"Bat"}));
    Service({}).InitializeLevel();  // without a table there is nothing to split
}

TEST_F(Levels, TheQueuesCustomersFollowTheSequenceWithBonusCustomersInTheirPlaces) {
    auto& levels = Service(DefaultTable());
    struct Case {
        int counter, offset, countBonus, startBonus, sequenceIndex, bonusIndex;
        CharacterType expected;
        bool isBonus;
    };
    // The customer sequence has four entries: Unicorn, Police, Ugly, Hipster. A regular place
    // takes the saved sequence index plus the offset minus the queued bonus customers, modulo 4.
    // Offset 7 with one queued gives 0 + 7 - 1 = 6, then 2, Ugly; index -1 wraps to Hipster. With
    // a bonus customer at place 1 the next bonus place is 1 + 7 = 8, and it orders the bonus level
    // after the queued one: saved index 0 plus 1.
    const Case cases[] = {
        // No bonus customer queued: a place is a bonus place when a bonus level is due at counter + offset.
        {1, 0, 0, -1, 0, 0, CharacterType::Unicorn, false},
        {1, 1, 0, -1, 0, 0, CharacterType::Corvessa_Lamberjack, true},
        {1, 1, 0, -1, 0, 1, CharacterType::Corvessa_Vampire, true},
        {0, 1, 0, -1, 0, 0, CharacterType::Police, false},
        {0, 3, 0, -1, 2, 0, CharacterType::Corvessa_Lamberjack, true},
        // After a queued bonus customer: every showBonusLevelEveryLevels + 1 places, ordering the next bonus level.
        {1, 8, 1, 1, 0, 0, CharacterType::Corvessa_Vampire, true},
        {1, 8, 1, 1, 0, 1, CharacterType::Corvessa_Lamberjack, true},
        {1, 7, 1, 1, 0, 0, CharacterType::Ugly, false},
        {1, 5, 1, -1, 0, 0, CharacterType::Unicorn, false},
        // Regular places walk the sequence from ActiveCharacterSequenceIndex, skipping the queued bonus ones.
        {1, 2, 1, 1, 0, 0, CharacterType::Police, false},
        {1, 0, 0, -1, 6, 0, CharacterType::Ugly, false},
        {1, 0, 0, -1, -1, 0, CharacterType::Hipster, false},
    };
    for (const auto& c : cases) {
        Engine::PlayerPrefs::SetInt(PlayerDataService::LevelKey, c.counter);
        player.SetActiveCharacterSequenceIndex(c.sequenceIndex);
        player.SetBonusLevelIndex(c.bonusIndex);
        // The flag starts as the opposite of the expected value, so a call that left it untouched
        // would fail the check.
        bool isBonus = !c.isBonus;
        EXPECT_EQ(levels.GroupHelper().GetNextCharacterAfterLevel(c.offset, c.countBonus, c.startBonus, isBonus),
                  c.expected)
            << "counter " << c.counter << ", offset " << c.offset << ", bonus " << c.countBonus << " from "
            << c.startBonus;
        EXPECT_EQ(isBonus, c.isBonus) << "counter " << c.counter << ", offset " << c.offset;
    }
}

TEST_F(Levels, ABonusPlaceWithoutBonusLevelsGetsARegularCustomer) {
    auto& levels = Service(Table({Level("Heart")}, {{"queueCharacters", {"Baby", "Beardie"}}}));
    bool isBonus = true;
    // Offset 7 is a bonus place by the rhythm, 6 + 1 places after the one at 0. With no bonus
    // level to order it falls back to the sequence: 0 + 7 - 1 = 6, modulo 2 is 0, Baby, and the
    // flag is cleared.
    EXPECT_EQ(levels.GroupHelper().GetNextCharacterAfterLevel(7, 1, 0, isBonus), CharacterType::Baby);
    EXPECT_FALSE(isBonus);
    service.reset();
    EXPECT_EQ(Service({}).GroupHelper().GetNextCharacterAfterLevel(0, 0, -1, isBonus), CharacterType::None);
    EXPECT_FALSE(isBonus);
}

TEST_F(Levels, AZeroBonusIntervalMakesEveryPlaceAfterTheFirstBonusCustomerABonusPlace) {
    auto table = DefaultTable();
    // An interval of 0 is accepted and gives a spacing of 0 + 1 = 1, so the places 1, 2 and 3
    // after the bonus customer at 0 all match.
    table->UpdateBonusLevelParams(5, 3, 0);
    auto& levels = Service(table);
    for (int offset : {1, 2, 3}) {
        bool isBonus = false;
        levels.GroupHelper().GetNextCharacterAfterLevel(offset, 1, 0, isBonus);
        EXPECT_TRUE(isBonus) << offset;
    }
}

}  // namespace
