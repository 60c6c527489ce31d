// The game's start-up after the queue: the hubs filled, the remote record pushed when the A/B-test service has it,
// the first state chosen by the fast-launch rule, OnInitialized raised once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/flow/GameModuleSettings.h"
#include "game/levels/LevelInfoExtensions.h"
#include "gameplay/CoffeeService.h"
#include "tests/game/flow/GameFlowRig.h"
#include "tests/telemetry/abtest/StubAbTestService.h"

namespace GameFlowTests {

// Holds the game's record when asked; or is not ready; or holds none.
class RecordService final : public AbTestTests::StubAbTestService {
public:
    // Holds hands out the record, NotReady refuses before a lookup is made, and HoldsNone is ready
    // but has nothing to give, so the manager meets both ways of failing.
    enum class Mode { Holds, NotReady, HoldsNone };
    bool IsReady() const override { return mode != Mode::NotReady; }
    // The requested type is ignored, since there is a single record to hand out. The exception
    // text for HoldsNone matters: the manager's warning repeats it word for word, so changing it
    // here breaks the third case of the test that compares the warnings.
    Core::Object GetTestData(const Core::Type*) override {
        if (mode == Mode::NotReady) throw Core::InvalidOperationException("The service is not ready.");
        if (mode == Mode::HoldsNone) {
            throw Core::KeyNotFoundException(
                "Test data of type 'AdvertisingAbTestData' does not exist in the collection.");
        }
        return Core::Object::From(record);
    }
    Mode mode = Mode::Holds;
    // Held by shared pointer, so a test can change fields through it before the start and the
    // service hands out the changed record.
    std::shared_ptr<AdvertisingAbTestData> record = std::make_shared<AdvertisingAbTestData>();
};

BREWDOCK_CLASS(RecordService, "GameFlowTests", "RecordService") {
    type.Implements<Modules::General::Abstraction::IAbTestService>();
}

}  // namespace GameFlowTests

namespace {

using Engine::LogCapture;
using Engine::LogType;
using GameFlowTests::RecordService;

// The service is created with the fixture but stays unregistered until UseService is called; a
// test that does not call it runs the start-up without an A/B-test service.
class GameStartUp : public ::testing::Test {
protected:
    // Has to run before rig.Start(), which looks for the service and pushes its record, and after
    // the rig is constructed, because that constructor resets the service locator.
    void UseService() {
        Modules::General::Services::CreateServiceSingleton<Modules::General::Abstraction::IAbTestService,
                                                           RecordService>(service);
    }
    // Dereferences the current level, so call it only after a start has chosen one.
    std::string Picture() {
        return Core::EnumName(LevelInfoExtensions::GetSurfacePictureType(*Services::Level()->CurrentLevelInfo()));
    }

    GameFlowTests::GameFlowRig rig;
    std::shared_ptr<RecordService> service = std::make_shared<RecordService>();
};

TEST_F(GameStartUp, AFreshInstallGoesStraightIntoTheFirstLevelsDrawing) {
    int initialized = 0;
    // The event is static, so it can be subscribed to before the manager exists, and must be,
    // because Start raises it before returning.
    GameManager::OnInitialized.Subscribe([&](GameManager&) { ++initialized; });
    rig.Start();
    EXPECT_EQ(rig.State(), GameStateType::CoffeeDraw);
    EXPECT_EQ(Picture(), "IceCream");
    // The flag is stored during the first fast launch; the next start of type FirstLaunch finds it
    // and shows the menu.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("is_fast_launched"), 1);
    EXPECT_TRUE(Services::Screen()->GetActiveScreen<GameScreen>(ScreenType::Game));
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(rig.analytics->Named("level_start").size(), 1u);
}

TEST_F(GameStartUp, TheFastLaunchTypeDecidesWhetherTheMenuShows) {
    struct Case {
        FastLaunchType type;
        bool launchedBefore;
        GameStateType first;
    };
    const Case cases[] = {
        {FastLaunchType::FirstLaunch, false, GameStateType::CoffeeDraw},
        {FastLaunchType::FirstLaunch, true, GameStateType::Menu},
        {FastLaunchType::EveryLaunch, true, GameStateType::CoffeeDraw},
        {FastLaunchType::None, false, GameStateType::Menu},
    };
    // Each case gets a new rig, whose constructor resets the locator and the manager. The
    // preferences must start empty too: the last case expects the flag at 0 although the cases
    // before it left it at 1.
    for (const Case& c : cases) {
        GameFlowTests::GameFlowRig each;
        auto record = std::make_shared<RecordService>();
        record->record->fastLaunchedType = c.type;
        // Registered after the rig is built, because its constructor would forget an earlier
        // registration.
        Modules::General::Services::CreateServiceSingleton<Modules::General::Abstraction::IAbTestService,
                                                           RecordService>(record);
        if (c.launchedBefore) Engine::PlayerPrefs::SetInt("is_fast_launched", 1);
        each.Start();
        EXPECT_EQ(each.State(), c.first) << Core::EnumName(c.type) << " " << c.launchedBefore;
        // Both fast-launch types end with the flag at 1, whether it was set beforehand or by this
        // start. Type None goes to the menu without touching it, so it reads 0.
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("is_fast_launched"), c.type == FastLaunchType::None ? 0 : 1)
            << Core::EnumName(c.type);
    }
}

TEST_F(GameStartUp, EveryHubPropertyIsSetAndTheAdIdleTimerAlwaysCounts) {
    rig.Start();
    // The services are joined in one condition, so a failure says that one is missing but not
    // which; the same holds for the data assets below.
    EXPECT_TRUE(Services::Cafe() && Services::Camera() && Services::FloatingMessage() && Services::PlayerData() &&
                Services::Screen() && Services::Ua() && Services::Vfx() && Services::Vibration() && Services::Sound() &&
                Services::Coffee() && Services::Level() && Services::RateUs());
    // The shipped content has no themes or keys asset yet; every other asset is loaded.
    EXPECT_TRUE(Data::CafeUpgrade() && Data::Cup() && Data::Levels() && Data::CoffeeSurface() && Data::Scales() &&
                Data::Pitchers() && Data::Collections() && Data::Liquid() && Data::RateUs() && Data::Sprinkle() &&
                Data::FloatingMessages() && Data::Chests());
    // Only three roots are asked for, since the rig assigns neither a GUI camera nor a canvas
    // scaler.
    EXPECT_TRUE(GameRoots::GameCamera() && GameRoots::GameRoot() && GameRoots::GuiRoot());
    EXPECT_TRUE(rig.manager->FadeState());
    EXPECT_EQ(rig.ads->inactivityTimers, 1);
    // The timer comes without a condition, so there is nothing that could hold back its count.
    EXPECT_FALSE(rig.ads->inactivityCondition);
}

TEST_F(GameStartUp, TheServicesRecordReachesTheLevelTable) {
    // Seven differs from the default of 3, so finding it in the table proves that the service's
    // record was pushed.
    service->record->startBonusAtLevel = 7;
    UseService();
    rig.Start();
    EXPECT_EQ(Data::Levels()->StartBonusAtLevel(), 7);
}

// Three ways to end up without a record: no service, a service that is not ready, and one that
// throws on the lookup. In the last case the warning is built from the exception's text between
// the manager's prefix and a fixed ending. In each case the start-up goes on with the assets'
// values.
TEST_F(GameStartUp, WithoutAUsableRecordNothingIsPushedAndOneLineSaysWhy) {
    struct Case {
        bool registered;
        RecordService::Mode mode;
        const char* line;
    };
    const Case cases[] = {
        {false, RecordService::Mode::Holds,
         "[GameManager]: no A/B-test service; the data assets keep their own values."},
        {true, RecordService::Mode::NotReady,
         "[GameManager]: the A/B-test service is not ready; the data assets keep their own values."},
        {true, RecordService::Mode::HoldsNone,
         "[GameManager]: Test data of type 'AdvertisingAbTestData' does not exist in the collection. The data assets "
         "keep their own values."},
    };
    for (const Case& c : cases) {
        GameFlowTests::GameFlowRig each;
        auto record = std::make_shared<RecordService>();
        record->mode = c.mode;
        // A telltale value: if a record slipped through, the table would show 7 instead of 3.
        record->record->startBonusAtLevel = 7;
        if (c.registered) {
            Modules::General::Services::CreateServiceSingleton<Modules::General::Abstraction::IAbTestService,
                                                               RecordService>(record);
        }
        // Opened just before the start, so a warning logged while the rig was being built cannot
        // disturb the count of one.
        LogCapture log;
        each.Start();
        EXPECT_EQ(Data::Levels()->StartBonusAtLevel(), 3) << c.line;
        EXPECT_TRUE(log.Has(LogType::Warning, c.line)) << c.line;
        EXPECT_EQ(log.Entries(LogType::Warning).size(), 1u) << c.line;
    }
}

// Calls Initialize on a bare manager instead of rig.Start(), which runs the queue's completion.
// What is checked is that the modules' settings hold the manager's own record objects, compared by
// pointer, so values filled in later are seen by the modules and the game alike.
TEST_F(GameStartUp, TheStartsOwnRecordsGoToTheModulesSettings) {
    auto object = Engine::GameObject::Create("GameManager");
    auto manager = object->AddComponent<GameManager>();
    LogCapture log;
    manager->Initialize();
    using Modules::General::Services;
    auto abTest = Services::GetService<Modules::General::Abstraction::IAbTestServiceSettings>();
    auto advertising = Services::GetService<Modules::General::Abstraction::IAdvertisingManagerSettings>();
    auto analytics = Services::GetService<Modules::General::Abstraction::IAnalyticsManagerSettings>();
    ASSERT_TRUE(abTest && advertising && analytics);
    // The cast is not checked at run time; it relies on the manager registering exactly this
    // settings class.
    const auto records = std::static_pointer_cast<Modules::AbTest::AbTestServiceSettings>(abTest)->TestData();
    // The A/B-test list is searched, so order and further records do not matter there, whereas the
    // advertising list below must have exactly two records in a fixed order.
    EXPECT_TRUE(std::find(records.begin(), records.end(), manager->AdvertisingAbTestRecord()) != records.end());
    EXPECT_TRUE(std::find(records.begin(), records.end(), manager->CrossPromoRecord()) != records.end());
    EXPECT_TRUE(std::find(records.begin(), records.end(), manager->RemoteAvailabilityRecord()) != records.end());
    const auto adRecords = advertising->AbTestData();
    ASSERT_EQ(adRecords.size(), 2u);
    EXPECT_EQ(adRecords[0], manager->AdvertisingAbTestRecord());
    EXPECT_EQ(adRecords[1], manager->CrossPromoRecord());
    EXPECT_EQ(advertising->AdvertisingInfo(), manager->AdvertisingInfo());
    EXPECT_EQ(analytics->Services().size(), 2u);
}

TEST_F(GameStartUp, TheGatesReadTheirFlagsAtEveryCheck) {
    auto manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    auto settings = GameModuleSettings::Advertising(manager->AdvertisingAbTestRecord(), manager->CrossPromoRecord(),
                                                    manager->AdvertisingInfo());
    const auto gates = settings->AdAvailabilityParameters();
    ASSERT_EQ(gates.size(), 6u);
    // With the records' default flags the gates are closed, whatever placement is asked about.
    for (const auto& gate : gates) EXPECT_FALSE(gate.IsAvailable("any")) << gate.ParameterName;
    // The flag changes after the gates were built, and gate 5 opens without being rebuilt. A gate
    // that copied the flag at construction would stay closed.
    manager->AdvertisingAbTestRecord()->isNeedShowLevelStateChangeInterstitials = true;
    EXPECT_TRUE(gates[5].IsAvailable("coffee_twist"));
    const auto placements = settings->AdvertisingPlacements();
    ASSERT_EQ(placements.size(), 8u);
    // The checks go by index, so inserting a gate or a placement before position 5 means adjusting
    // them.
    EXPECT_EQ(placements[5].PlacementName, "coffee_twist");
    EXPECT_EQ(placements[5].AvailabilityParametersKeys, std::vector<std::string>{"level_state"});
    EXPECT_EQ(placements[0].ExistedPlacementName, "Default");
}

}  // namespace

namespace {

// Starts the game with the default record pushed. The fast-launch flag is set beforehand so that
// the start ends in the menu and no level is under way when the tests set the counters.
class RemoteTableRhythm : public GameStartUp {
protected:
    void SetUp() override {
        UseService();
        Engine::PlayerPrefs::SetInt("is_fast_launched", 1);
        rig.Start();
    }
};

// Drives GetBonusLevel with counters written directly instead of playing the levels. The row is an
// index into the whole table of 96, regular and bonus rows together.
TEST_F(RemoteTableRhythm, CountersTwoNineAndSixteenPlayTheBonusRowsTwoSixAndTen) {
    const auto& rows = Data::Levels()->GetAllLevels();
    ASSERT_EQ(rows.size(), 96u);
    struct Case {
        int counter, bonusIndex, lastPlayed, row;  // row -1: a regular level is due
    };
    // The bonus levels come seven counters apart: one bonus level, then six regular ones. With 3
    // stored as last played, counter 8 is 5 further on and still regular, while 9 is 6 further on
    // and due; likewise 16 follows from 10.
    const Case cases[] = {{2, 0, -1, 2}, {8, 1, 3, -1}, {9, 1, 3, 6}, {16, 2, 10, 10}};
    for (const Case& c : cases) {
        Services::PlayerData()->SetBonusLevelIndex(c.bonusIndex);
        Services::PlayerData()->SetLastPlayBonusLevelIndex(c.lastPlayed);
        auto bonus = Services::Level()->GetBonusLevel(c.counter);
        if (c.row < 0) {
            EXPECT_FALSE(bonus) << c.counter;
        } else {
            // Compares pointers, so the service must hand out the table's own row and not an equal
            // copy.
            EXPECT_EQ(bonus, rows[static_cast<size_t>(c.row)]) << c.counter;
        }
    }
}

TEST_F(RemoteTableRhythm, FinishingTheBonusLevelAtCounterTwoMovesTheBonusCounters) {
    // Writes the saved level counter directly, so the game stands at the first bonus level without
    // two levels being played.
    Engine::PlayerPrefs::SetInt(PlayerDataService::LevelKey, 2);
    rig.manager->SetGameState(GameStateType::Menu);
    Services::Level()->StartLevel(true);
    // Stops the test if a regular level was started, since the counters checked below would then
    // say nothing about bonus levels.
    ASSERT_TRUE(Services::Level()->CurrentLevelInfo()->isBonus);
    Services::Level()->FinishLevel(1.0f);
    // The result state comes after some frames and not within FinishLevel; the default limit of
    // 1200 steps of 1/60 s allows 20 seconds of game time.
    ASSERT_TRUE(rig.RunUntil(GameStateType::Result));
    EXPECT_EQ(Services::PlayerData()->BonusLevelIndex(), 1);
    // The stored value is the counter after the bonus level, 3 and not 2. Together with the bonus
    // index of 1 it is the state from which the table test above finds the next bonus level at
    // counter 9.
    EXPECT_EQ(Services::PlayerData()->LastPlayBonusLevelIndex(), 3);
    EXPECT_EQ(Services::PlayerData()->CurrentLevelIndex(), 3);
}

}  // namespace
