// The game-state machine and the start-up push of the remote configuration into the data assets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "framework/RequiredAbDataStorage.h"
#include "game/flow/Data.h"
#include "game/flow/GameManager.h"
#include "game/flow/Services.h"
#include "game/levels/LevelService.h"
#include "telemetry/abtest/AbTestServiceSettings.h"
#include "telemetry/abtest/manifest/AbTestManifest.h"
#include "tests/game/flow/GameFlowRig.h"
#include "tests/gameplay/GameplayTestSupport.h"
#include "tests/ui/screens/ScreenTestSupport.h"

namespace {

using Engine::LogCapture;
using Engine::LogType;
using Engine::Ref;

// A bare manager on an otherwise empty object, with no initialization run, for testing the state
// machine and the remote push by themselves. The content world is declared before the manager, so
// it exists when the component is created and is destroyed after it.
class GameStates : public ::testing::Test {
protected:
    GameplayTests::ContentWorld content;
    Ref<GameManager> manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    std::vector<std::string> journal;
};

TEST_F(GameStates, StartsInNoStateAndIsTheSingleton) {
    EXPECT_EQ(manager->CurrentGameStateType(), GameStateType::None);
    // Adding the component is enough to become the instance; no initialization call has been made
    // at this point.
    EXPECT_EQ(GameManager::Instance(), manager);
}

TEST_F(GameStates, TheAbServiceFillsTheManagersOwnRecord) {
    Modules::General::RequiredAbDataStorage::RegisterAsset();
    Modules::AbTest::AbTestServiceSettings settings;
    // The settings receive the manager's own record object. Filling the tests data from the
    // manifest therefore writes straight into it, and the 900 can be read back from the manager
    // without a copying step.
    settings.SetTestData({manager->AdvertisingAbTestRecord()});
    AbTest::AbTestManifest manifest;
    manifest.remoteConfigData = AbTest::Json::parse(R"({"maxMoneyReward": 900})");
    manifest.PopulateTestsData(*settings.TestsData());
    EXPECT_EQ(manager->AdvertisingAbTestRecord()->maxMoneyReward, 900);
}

TEST_F(GameStates, ARepeatedStateRaisesNothing) {
    int raised = 0;
    manager->OnGameStateChanged.Subscribe([&raised](GameStateType) { ++raised; });
    manager->SetGameState(GameStateType::Menu);
    manager->SetGameState(GameStateType::Menu);
    EXPECT_EQ(raised, 1);
    // None is an ordinary target here: leaving Menu for it raises the event like another change,
    // which brings the count from 1 to 2.
    manager->SetGameState(GameStateType::None);
    EXPECT_EQ(raised, 2);
}

// Each journal entry pairs the event's argument with the state read back from the manager, so
// storing after raising would show up as "CoffeeDraw stored None".
TEST_F(GameStates, ListenersHearTheNewStateAfterItIsStored) {
    manager->OnGameStateChanged.Subscribe([this](GameStateType state) {
        journal.push_back(Core::EnumName(state) + " stored " + Core::EnumName(manager->CurrentGameStateType()));
    });
    manager->SetGameState(GameStateType::CoffeeDraw);
    EXPECT_EQ(journal, (std::vector<std::string>{"CoffeeDraw stored CoffeeDraw"}));
}

// Events nest instead of queueing. The first listener's inner call stores CoffeeDraw and notifies
// both listeners before the outer LaunchLevel notification gets to the second one. That listener
// thus hears CoffeeDraw first and LaunchLevel last, although the manager already stands in
// CoffeeDraw. A listener that needs the state in force has to ask the manager instead of trusting
// its argument.
TEST_F(GameStates, AListenerThatChangesTheStateFinishesThatChangeFirst) {
    manager->OnGameStateChanged.Subscribe([this](GameStateType state) {
        journal.push_back("first " + Core::EnumName(state));
        if (state == GameStateType::LaunchLevel) manager->SetGameState(GameStateType::CoffeeDraw);
    });
    manager->OnGameStateChanged.Subscribe(
        [this](GameStateType state) { journal.push_back("second " + Core::EnumName(state)); });
    manager->SetGameState(GameStateType::LaunchLevel);
    EXPECT_EQ(journal, (std::vector<std::string>{"first LaunchLevel", "first CoffeeDraw", "second CoffeeDraw",
                                                 "second LaunchLevel"}));
    EXPECT_EQ(manager->CurrentGameStateType(), GameStateType::CoffeeDraw);
}

// Uses the full rig instead of the GameStates fixture, because entering a state works on the
// screens and services that the start-up creates. The rig brings its own content world and
// manager.
TEST(GameStateEntries, MenuLaunchAndDecorationCloseEveryScreenAndTheMenuAndDrawingOpenTheirOwn) {
    GameFlowTests::GameFlowRig rig;
    // Marks the fast launch as already used before the start. With the default FirstLaunch type
    // the game would otherwise go straight into CoffeeDraw and the next assertion would fail.
    Engine::PlayerPrefs::SetInt("is_fast_launched", 1);
    rig.Start();
    ASSERT_EQ(rig.State(), GameStateType::Menu);
    struct Case {
        GameStateType state;
        bool closes;
        ScreenType opens;  // None: opens nothing
    };
    // (The stick stage's screens are the coffee service's.)
    const Case cases[] = {{GameStateType::CoffeeDraw, false, ScreenType::Game},
                          {GameStateType::CoffeeDecor, true, ScreenType::None},
                          {GameStateType::CoffeeObservation, false, ScreenType::None},
                          {GameStateType::Result, false, ScreenType::None},
                          {GameStateType::Menu, true, ScreenType::Menu},
                          {GameStateType::LaunchLevel, true, ScreenType::None}};
    // One manager walks through the cases, so their order matters: a state equal to the current
    // one is ignored. Start leaves the game in Menu, which is why the Menu case stands later in
    // the table; as the first case it would neither close the tutorial nor open the menu.
    for (const auto& c : cases) {
        Services::Screen()->CloseAll();
        // The tutorial screen is a probe. None of the tested states opens it, so whether this
        // reference still points to a living object tells whether the entry closed the screens
        // that were there.
        auto screen = Services::Screen()->ShowScreen(ScreenType::TextTutorial);
        rig.manager->SetGameState(c.state);
        EXPECT_EQ(static_cast<bool>(screen), !c.closes) << Core::EnumName(c.state);
        const auto& open = Services::Screen()->ActiveScreens();
        // Looks at the back of the list, where the newest screen stands. In the CoffeeDraw case
        // the tutorial survives in front of the Game screen, so the first element would be the
        // wrong one to check.
        const bool opened = !open.empty() && open.back()->Type() == c.opens;
        EXPECT_EQ(opened, c.opens != ScreenType::None) << Core::EnumName(c.state);
    }
}

TEST(GameStateEntries, MenuInMenuPreparesNothingAndRaisesNothing) {
    GameFlowTests::GameFlowRig rig;
    Engine::PlayerPrefs::SetInt("is_fast_launched", 1);
    rig.Start();
    int raised = 0;
    // Subscribed after the start, so the changes made on the way into the menu are not counted.
    rig.manager->OnGameStateChanged.Subscribe([&raised](GameStateType) { ++raised; });
    auto menu = Services::Screen()->GetActiveScreen<MenuScreen>(ScreenType::Menu);
    ASSERT_TRUE(menu);
    rig.manager->SetGameState(GameStateType::Menu);
    EXPECT_EQ(raised, 0);
    // Comparing the references proves that the same menu is still open; a menu closed and built
    // again would also be active but would be another object.
    EXPECT_EQ(Services::Screen()->GetActiveScreen<MenuScreen>(ScreenType::Menu), menu);
}

// The work of entering a state runs before the new state is stored, the reverse of what listeners
// of OnGameStateChanged see. The level service's theme event, raised during the LaunchLevel entry,
// still finds Menu as the current state; once SetGameState returns, the state is LaunchLevel.
TEST(GameStateEntries, TheLaunchEntrySeesTheMenuItComesFrom) {
    GameFlowTests::GameFlowRig rig;
    Engine::PlayerPrefs::SetInt("is_fast_launched", 1);
    rig.Start();
    std::vector<GameStateType> seen;
    Services::Level()->OnThemeChanged.Subscribe(
        [&](LevelService&) { seen.push_back(rig.manager->CurrentGameStateType()); });
    rig.manager->SetGameState(GameStateType::LaunchLevel);
    ASSERT_FALSE(seen.empty());
    // Just the first event is checked, since the theme event may be raised more than once during
    // the call.
    EXPECT_EQ(seen.front(), GameStateType::Menu);
    EXPECT_EQ(rig.State(), GameStateType::LaunchLevel);
}

TEST(GameStateExtensions, OnlyTheThreeWorkingStatesAreGameStates) {
    // Walks the enum's own list of values, so a state added later is expected to be outside the
    // game until it is named in this condition.
    for (GameStateType state : Core::EnumValues<GameStateType>()) {
        const bool expected = state == GameStateType::CoffeeDraw || state == GameStateType::CoffeeTwist ||
                              state == GameStateType::CoffeeDecor;
        EXPECT_EQ(GameStateExtensions::IsInGameState(state), expected) << Core::EnumName(state);
    }
    // The number 8 lies one past Result, which the next line pins at 7; a value without a name has
    // to answer false.
    EXPECT_FALSE(GameStateExtensions::IsInGameState(static_cast<GameStateType>(8)));
    EXPECT_EQ(static_cast<int>(GameStateType::Result), 7);
}

// Replaces the shipped assets with nearly empty ones. Fields missing from the JSON keep the asset
// classes' own defaults, which differ from the remote record's in several places, so a test can
// tell a pushed value from one that was left alone.
class RemoteConfiguration : public GameStates {
protected:
    // The files have to be written before Data::Initialize, which loads them. The surface asset
    // refers to the distortion settings by path without the extension, so the two names must stay
    // in step. A failed ASSERT here keeps the test body from running, which matters because the
    // tests dereference these assets unchecked.
    void SetUp() override {
        content.WriteAsset<CommonDistortionSettings>("Settings/Distortion.json",
                                                     R"({"settings": {"ClampedSpread": {}, "UnhinderedSpread": {}}})");
        content.WriteAsset<CoffeeSurfaceData>("Data/CoffeeSurface/Data_CoffeeSurface.json",
                                              R"({"settings": "Settings/Distortion"})");
        content.WriteAsset<LiquidData>("Data/Liquid/Data_Liquid.json",
                                       R"({"liquidsInfos": {"Milk": {}, "Honey": {}}})");
        content.WriteAsset<PitchersData>("Data/Pitchers/Data_Pitchers.json", "{}");
        Data::Initialize();
        ASSERT_TRUE(Data::CoffeeSurface() && Data::Liquid() && Data::Pitchers());
    }
};

// Pushes an untouched record. Several expectations differ from the assets' own values, for example
// 1.02 against 1.025 for the progress multiplier and 0.2 against 1.2 for the slope time, so they
// can pass only if the push happened.
TEST_F(RemoteConfiguration, TheRecordsDefaultsReachTheAssets) {
    AdvertisingAbTestData record;
    manager->SetData(&record);
    const auto& surface = *Data::CoffeeSurface();
    EXPECT_FLOAT_EQ(surface.ProgressMultiplier(), 1.02f);
    EXPECT_TRUE(surface.IsEnabledWashOut());
    EXPECT_FLOAT_EQ(surface.WashOutSpeed(), 0.3f);
    EXPECT_TRUE(surface.ShouldShowMask());
    EXPECT_FLOAT_EQ(surface.DistortionTimeScale(), 90.0f);
    EXPECT_FLOAT_EQ(surface.EnoughProgress(), 0.3f);
    EXPECT_EQ(surface.CurrentDistortionType(), DistortionType::ClampedSpread);
    const auto& pitchers = *Data::Pitchers();
    EXPECT_FLOAT_EQ(pitchers.PitcherSlopeTime(), 0.2f);
    EXPECT_EQ(pitchers.DefaultPitcherMovement(), PitcherMoveType::FingerMove);
    EXPECT_FLOAT_EQ(pitchers.FingerOffset().x, -50.0f);
    EXPECT_FLOAT_EQ(pitchers.FingerOffset().y, 150.0f);
    EXPECT_EQ(pitchers.PourHelp(), PourHelpType::RestrictStartOutOfMask);
    EXPECT_EQ(pitchers.StickControl(), StickControlType::Tap);
    EXPECT_TRUE(pitchers.AutoHelpSettings()->enabled);
    EXPECT_FLOAT_EQ(pitchers.AutoHelpSettings()->area, 0.02f);
    EXPECT_FLOAT_EQ(pitchers.AutoHelpSettings()->radius, 0.01f);
    // Both liquids exist in the written asset as empty objects, so the numbers read here must have
    // come from the record.
    for (LiquidType liquid : {LiquidType::Milk, LiquidType::Honey}) {
        const auto& params = Data::Liquid()->GetLiquidInfoByType(liquid)->DistortionParams();
        EXPECT_FLOAT_EQ(params.distortionInner, 0.98f);
        EXPECT_FLOAT_EQ(params.distortionRadiusDecrease, 3.0f);
        EXPECT_FLOAT_EQ(params.distortionSpeed, 12.0f);
        EXPECT_FLOAT_EQ(params.brushSize, 0.5f);
    }
}

// A null record is a permitted input: SetData then leaves the assets alone. The written JSON names
// none of these fields, so 1.025, 1.2 and None are the classes' defaults.
TEST_F(RemoteConfiguration, WithoutARecordTheAssetsKeepTheirOwnValues) {
    manager->SetData(nullptr);
    EXPECT_FLOAT_EQ(Data::CoffeeSurface()->ProgressMultiplier(), 1.025f);
    EXPECT_FLOAT_EQ(Data::Pitchers()->PitcherSlopeTime(), 1.2f);
    EXPECT_EQ(Data::CoffeeSurface()->CurrentDistortionType(), DistortionType::None);
}

// Checks that a bad value costs just itself. A refused field keeps what the asset had, for example
// 1.2 for the slope time, while usable fields of the same record still arrive, such as the area of
// 0.02 and the multiplier of 1.02.
TEST_F(RemoteConfiguration, ValuesTheGameCannotUseAreRefusedOneByOne) {
    AdvertisingAbTestData record;
    record.pitcherSlopeTime = 0.0f;
    record.defaultPitcherMovementType = 3;  // Gestures: no pitcher mode
    // These casts produce numbers that have no enumerator, as a remote configuration could deliver
    // them.
    record.pourHelp = static_cast<PourHelpType>(9);
    record.stickControl = static_cast<StickControlType>(4);
    record.distortionType = static_cast<DistortionType>(5);
    record.autoHelpSteps = 0;
    record.defaultHoneyLiquidsParams = "{broken";
    LogCapture log;
    manager->SetData(&record);
    const auto& pitchers = *Data::Pitchers();
    EXPECT_FLOAT_EQ(pitchers.PitcherSlopeTime(), 1.2f);
    EXPECT_EQ(pitchers.DefaultPitcherMovement(), PitcherMoveType::FingerMove);
    EXPECT_EQ(pitchers.PourHelp(), PourHelpType::ShowOutOfMask);
    EXPECT_EQ(pitchers.StickControl(), StickControlType::Tap);
    // Zero steps are refused, so the asset's 3 stays.
    EXPECT_EQ(pitchers.AutoHelpSettings()->steps, 3);
    EXPECT_FLOAT_EQ(pitchers.AutoHelpSettings()->area, 0.02f);  // the good values still arrive
    EXPECT_EQ(Data::CoffeeSurface()->CurrentDistortionType(), DistortionType::None);
    EXPECT_FLOAT_EQ(Data::CoffeeSurface()->ProgressMultiplier(), 1.02f);
    EXPECT_FLOAT_EQ(Data::Liquid()->GetLiquidInfoByType(LiquidType::Milk)->DistortionInner(), 0.0f);
    EXPECT_EQ(log.Entries(LogType::Error).size(), 6u);
    EXPECT_TRUE(log.Has(LogType::Error,
                        "[PitchersData]: remote defaultPitcherMovementType 3 cannot be used; keeping FingerMove."));
}

// Works on the shipped content and the real services, because the level table is split into
// regular and bonus rows by the level service and not by the push itself.
class RemoteLevelTable : public GameStates {
protected:
    // The content root is switched first so that Data::Initialize loads the shipped tables, and
    // the services follow once the data is there. The manager already exists by now, as it is a
    // member of the base fixture.
    void SetUp() override {
        Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
        GameFlowTests::RegisterGameTemplates();
        Data::Initialize();
        Services::Initialize();
        ASSERT_TRUE(Data::Levels());
    }
    // The start-up's order: the remote values reach the table, then the first level's set-up splits it.
    void Start(const AdvertisingAbTestData& record) {
        manager->SetData(&record);
        Services::Level()->InitializeLevel();
    }
    // Turns a missing level into "none", so that a counter with no bonus level due can be compared
    // in the same way as one that has a picture.
    static std::string Picture(const std::shared_ptr<LevelInfo>& level) {
        return level ? Core::EnumName(level->surfacePictureType) : "none";
    }
};

TEST_F(RemoteLevelTable, TheDefaultRecordMakesTheBuiltInTableActive) {
    Start(AdvertisingAbTestData());
    const auto& table = *Data::Levels();
    EXPECT_EQ(table.GetAllLevels().size(), 96u);
    EXPECT_EQ(table.Levels().size(), 76u);
    // The split loses no rows: 76 regular and 20 bonus levels make up the 96.
    EXPECT_EQ(table.BonusLevels().size(), 20u);
    auto& levels = *Services::Level();
    EXPECT_EQ(Picture(levels.GetBonusLevel(1)), "none");
    // The counter starts at zero, so StartBonusAtLevel 3 means counter 2, and counter 1 has no
    // bonus level yet.
    EXPECT_EQ(Picture(levels.GetBonusLevel(2)), "Honeycomb");  // the first bonus level, at the third level
    EXPECT_EQ(Picture(levels.CurrentLevelInfo()), "IceCream");
    EXPECT_EQ(table.MaxMoneyReward(), 250);
    EXPECT_EQ(table.CountStarsByPercentProgress(), (std::vector<float>{0.3f, 0.6f, 0.9f}));
    EXPECT_EQ(table.FastLaunchType(), FastLaunchType::FirstLaunch);
    EXPECT_FLOAT_EQ(table.NoThanksButtonShowDelay(), 2.0f);
    EXPECT_EQ(table.BonusMoneyMultiplier(), 5);
    EXPECT_EQ(table.StartBonusAtLevel(), 3);
    EXPECT_EQ(table.ShowBonusLevelEveryLevels(), 6);
}

// Covers two inputs on the same manager. An empty array is valid JSON without rows and must not
// leave the game without levels. The cut-off text cannot be parsed, and the row count stays at 96
// after it as well.
TEST_F(RemoteLevelTable, AnEmptyRemoteTableBringsBackTheAssetsRowsAndAMalformedOneIsLogged) {
    AdvertisingAbTestData empty;
    empty.levels5 = "[]";
    Start(empty);
    EXPECT_EQ(Data::Levels()->GetAllLevels().size(), 96u);
    EXPECT_EQ(Data::Levels()->BonusLevels().size(), 20u);

    AdvertisingAbTestData malformed;
    malformed.levels5 = "[{\"needStars\": ";
    // The thresholds must rise, and 0.4 after 0.5 does not, so the list is refused as a whole and
    // 0.3, 0.6, 0.9 remain.
    malformed.countStarsByPercentProgress = "[0.5, 0.4, 0.9]";
    malformed.maxMoneyReward = 300;
    // Opened after the first Start, so the two errors belong to the second push: one for the table
    // and one for the thresholds. The reward of 300 still arrives.
    LogCapture log;
    Start(malformed);
    EXPECT_EQ(Data::Levels()->GetAllLevels().size(), 96u);
    EXPECT_EQ(log.Entries(LogType::Error).size(), 2u);
    EXPECT_EQ(Data::Levels()->CountStarsByPercentProgress(), (std::vector<float>{0.3f, 0.6f, 0.9f}));
    EXPECT_EQ(Data::Levels()->MaxMoneyReward(), 300);
}

TEST_F(RemoteLevelTable, TheMetaGameSettingsReachTheChestsCafeCollectionsAndRateUs) {
    AdvertisingAbTestData record;
    record.randomMoneyGifts = "[7]";
    // The first row has no upgradeTypes and costs nothing, yet it counts as a level, hence the
    // expected 2.
    record.upgrades2 = R"([{"price": 0}, {"price": 5, "upgradeTypes": ["Lamp"]}])";
    // Cup names arrive as text and have to match CupType's enumerators, in the order in which the
    // cups unlock.
    record.sequenceUnlockCups = R"(["Default", "Honey"])";
    record.unlockNewPitcherPrice = 15;
    record.shouldShowRateUsPopup = false;
    record.firstLevelToShowRateUs = 6;
    record.showRateUsAfterLevelsCount = 2;
    Start(record);
    EXPECT_EQ(Data::Chests()->RandomMoneyGifts(), std::vector<int>{7});
    EXPECT_EQ(Data::Chests()->Prizes().size(), 27u);
    EXPECT_EQ(Data::CafeUpgrade()->CountUpgradeLevels(), 2);
    EXPECT_EQ(Data::Collections()->SequenceUnlockCups(), (std::vector<CupType>{CupType::Default, CupType::Honey}));
    EXPECT_EQ(Data::Collections()->UnlockNewPitcherPrice(), 15);
    EXPECT_EQ(Data::Collections()->GiftLevels().size(), 5u);
    EXPECT_FALSE(Data::RateUs()->IsRateUsEnabled());
    EXPECT_EQ(Data::RateUs()->FirstLevelToShowAfter(), 6);
    EXPECT_EQ(Data::RateUs()->LevelsShowDelay(), 2);
}

}  // namespace
