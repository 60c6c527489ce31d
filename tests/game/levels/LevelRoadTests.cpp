// One level's road through the real game: the start sequence, the stages with their interstitials, the finish
// with its stars, saved counters and analytics, replays from the gallery, the key's placement and the bonus rhythm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/enums/EnumNames.h"
#include "devtools/ua/UaService.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/cafe/CafeRoots.h"
#include "game/cafe/CafeService.h"
#include "game/cafe/characters/CharacterService.h"
#include "game/flow/Data.h"
#include "game/levels/LevelInfoExtensions.h"
#include "game/progress/PlayerDataService.h"
#include "gameplay/CoffeeService.h"
#include "tests/game/flow/GameFlowRig.h"
#include "tests/game/levels/LevelTestSupport.h"
#include "tests/gameplay/CupRig.h"

namespace {

using GameplayTests::DrawTool;
using GameplayTests::LevelOf;
using GameplayTests::StickTool;

// Levels are played through the real services and state machine, with recorded ads and analytics
// and a journal of the states passed. A test first calls UseLevels to replace the level table,
// then Launch to reach the drawing, and then ends each stage through the level service. RunUntil
// runs frames until the wanted state arrives, since the sequences between the states take time.
// The checks afterwards compare the journal, the ad placements and the saved player data.
class LevelRoad : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlayerPrefs::SetInt("is_fast_launched", 1);  // a start that shows the menu
        rig.Start();
        // The start-up's own ad shows and states are dropped, so the lists hold only what the test
        // causes.
        rig.ads->shows.clear();
        journal.clear();
        rig.manager->OnGameStateChanged.Subscribe(
            [this](GameStateType state) { journal.push_back(Core::EnumName(state)); });
    }
    // The level service now chooses among these levels only, as the start-up would have made it.
    void UseLevels(const std::vector<nlohmann::json>& levels, nlohmann::json settings = {}) {
        // The old service is released first; otherwise it would still be in place while the new
        // one is being constructed.
        Services::SetLevel({});
        Services::SetLevel(std::make_shared<LevelService>(*Services::Camera(), *Services::Cafe(), *Services::Coffee(),
                                                          *Services::Character(), *Services::PlayerData(),
                                                          *Services::Screen(), *Services::Ua(),
                                                          LevelTests::Table(levels, std::move(settings))));
        // The coffee service was tied to the previous level service and has to be given the new
        // one.
        Services::Coffee()->PostInitialize(*Services::Level());
    }
    LevelService& Level() { return *Services::Level(); }
    PlayerDataService& Player() { return *Services::PlayerData(); }
    // The menu's play button, then the start sequence's frames up to the drawing.
    void Launch() {
        rig.manager->SetGameState(GameStateType::Menu);  // the start left the menu open already
        rig.manager->SetGameState(GameStateType::LaunchLevel);
        // A failed assertion here leaves only Launch, not the test that called it; the test goes
        // on and its own checks fail later.
        ASSERT_TRUE(rig.RunUntil(GameStateType::CoffeeDraw));
        rig.Frames(2);
    }
    void PaintAndFinishDrawing() {
        Services::Coffee()->HackFillPerfectMasks();
        rig.Frames(6);
        // What follows depends on the level's tools: with a stick as second tool the game moves to
        // CoffeeTwist, with drawing alone the level goes on to its finish.
        Level().NextLevelStage();
    }

    GameFlowTests::GameFlowRig rig;
    std::vector<std::string> journal;
};

TEST_F(LevelRoad, AStickLevelGoesDrawTwistObservationResultWithTheDrawingsStarsAndEachPlacementAsked) {
    UseLevels({LevelOf("Stick1", {DrawTool(), StickTool()}, false)});
    Launch();
    PaintAndFinishDrawing();
    EXPECT_EQ(rig.State(), GameStateType::CoffeeTwist);
    // The score is read while the twist is running, because the stars in the result are expected
    // to come from the drawing alone.
    const float score = Level().CachedLevelProgressOnCoffeeDrawState();
    Level().NextLevelStage();  // the stick's call once it has gone
    ASSERT_TRUE(rig.RunUntil(GameStateType::Result));
    EXPECT_EQ(journal,
              (std::vector<std::string>{"LaunchLevel", "CoffeeDraw", "CoffeeTwist", "CoffeeObservation", "Result"}));
    // One placement is asked for at each step, in the order of the road; a level without a stick
    // has only the first and the last.
    EXPECT_EQ(rig.Placements(),
              (std::vector<std::string>{"level_start", "coffee_twist", "coffee_observation", "BeforeResult"}));
    EXPECT_EQ(Player().LastGetStars(), PlayerDataService::GetStarCountForProgress(score));
    EXPECT_TRUE(Services::Screen()->GetActiveScreen<ResultScreen>(ScreenType::Result));
}

TEST_F(LevelRoad, TheFinishEventCarriesTheStartsLevelNumberAndWholeSeconds) {
    UseLevels({LevelOf("Heart", {DrawTool()}, false)});
    // The start-up may already have sent such events, so the test counts from here and expects
    // exactly one more.
    const int before = static_cast<int>(rig.analytics->Named("level_start").size());
    Launch();
    PaintAndFinishDrawing();
    ASSERT_TRUE(rig.RunUntil(GameStateType::Result));
    const auto starts = rig.analytics->Named("level_start");
    const auto finishes = rig.analytics->Named("level_finish");
    ASSERT_EQ(static_cast<int>(starts.size()), before + 1);
    ASSERT_EQ(finishes.size(), 1u);
    // The level index has moved on by the time the level is over, yet the finish must carry the
    // number its start was sent with.
    EXPECT_EQ(finishes[0].Value("level_number"), starts.back().Value("level_number"));
    EXPECT_EQ(finishes[0].Value("status"), "Complete");
    const std::string seconds = finishes[0].Value("time");
    // Only digits are allowed, so a decimal point or a minus sign in the time fails.
    EXPECT_EQ(seconds.find_first_not_of("0123456789"), std::string::npos) << seconds;
    EXPECT_EQ(Player().CurrentLevelIndex(), 1);
}

TEST_F(LevelRoad, ALevelFinishesOnceAndNotOutsideItsStages) {
    UseLevels({LevelOf("Heart", {DrawTool()}, false)});
    // In the menu no level is being played, so the call must not start a finish sequence.
    Level().FinishLevel(1.0f);  // in Menu
    EXPECT_FALSE(Level().LevelSequence());
    Launch();
    Level().FinishLevel(1.0f);
    // The first call decides: its 1.0 gives three stars, and the 0.0 that arrives during the
    // finish changes neither stars nor index.
    Level().FinishLevel(0.0f);  // while the finish runs
    ASSERT_TRUE(rig.RunUntil(GameStateType::Result));
    EXPECT_EQ(Player().LastGetStars(), 3);
    EXPECT_EQ(rig.Placements(), (std::vector<std::string>{"level_start", "BeforeResult"}));
    Level().FinishLevel(0.0f);  // in Result
    // A second of frames gives a wrongly started finish time to show itself before the saved
    // values are compared again.
    rig.Frames(60);
    EXPECT_EQ(Player().LastGetStars(), 3);
    EXPECT_EQ(Player().CurrentLevelIndex(), 1);
}

// The customers follow the road: the menu fills the queue, the front one orders, is handed the finished drink
// with the result, and leaves when the menu sets out the next level.
TEST_F(LevelRoad, TheFrontCustomerOrdersIsHandedTheDrinkAndLeavesAtTheNextMenu) {
    UseLevels({LevelOf("Heart", {DrawTool()}, false)});
    CharacterService& characters = *Services::Character();
    rig.manager->SetGameState(GameStateType::Menu);
    rig.Frames(2);
    ASSERT_EQ(characters.QueueCharactersCount(), Data::Characters()->QueueCharactersCount());
    // The reference is kept through the whole level, so the same customer can be recognized at the
    // drawing and after leaving.
    const Engine::Ref<Character> customer = characters.ActiveCharacter();
    ASSERT_TRUE(customer);

    Launch();
    EXPECT_EQ(characters.ActiveCharacter(), customer);
    auto camera = GameRoots::GameCamera()->transform();
    // During the drawing the camera stands at the cup's view point, within a hundredth of a unit.
    EXPECT_LT(Engine::Vector3::Distance(camera->position(), CafeRoots::CachedLookCupCameraRoot()->position()), 0.01f);
    PaintAndFinishDrawing();
    ASSERT_TRUE(rig.RunUntil(GameStateType::Result));
    EXPECT_TRUE(Services::Cafe()->TakeCupHelper().TakeCup());
    const auto start = CafeRoots::StartCameraLookRoot();
    // The camera travels back after the result has opened, so it gets 120 frames before its place
    // is compared.
    rig.Frames(120);
    EXPECT_LT(Engine::Vector3::Distance(camera->position(), start->position() + CameraService::OffsetDistanceCamera()),
              0.01f);

    rig.manager->SetGameState(GameStateType::Menu);
    // Entering the menu moves the served customer out of the queue and fills the gap: the count is
    // the same, the front one is new.
    EXPECT_EQ(characters.GoneCharacter(), customer);
    EXPECT_EQ(characters.QueueCharactersCount(), Data::Characters()->QueueCharactersCount());
    EXPECT_NE(characters.ActiveCharacter(), customer);
}

TEST_F(LevelRoad, AGalleryReplayCountsTheLevelButKeepsTheCustomerSequence) {
    UseLevels(
        {LevelOf("Heart", {DrawTool()}, false), LevelOf("Tulip", {DrawTool()}, false, SprinkleType::Cinnamon, true)});
    // An index other than zero shows both a reset and a step forward.
    Player().SetActiveCharacterSequenceIndex(4);
    rig.manager->SetGameState(GameStateType::Menu);
    // The level is passed in directly, as the gallery does, and the drawing is reached within this
    // call, without the frames that Launch needs.
    Level().StartLevel(Level().Levels()->BonusLevels().front(), true, true);
    EXPECT_EQ(rig.State(), GameStateType::CoffeeDraw);
    Level().FinishLevel(0.5f);
    ASSERT_TRUE(rig.RunUntil(GameStateType::Result));
    EXPECT_EQ(Player().ActiveCharacterSequenceIndex(), 4);
    // The replay moves both indexes on by one, the general one and the bonus one, because the
    // level played is a bonus level.
    EXPECT_EQ(Player().CurrentLevelIndex(), 1);
    EXPECT_EQ(Player().BonusLevelIndex(), 1);
}

TEST_F(LevelRoad, AKeyIsPlacedOnlyWithFewerThanThreeKeysItemsLeftAndAPath) {
    struct Case {
        const char* name;
        int keys;
        bool allItems;
        const char* path;
        bool placed;
    };
    // Only the first row meets all the conditions; the others have three keys held, nothing left
    // to unlock, or no path.
    const Case cases[] = {{"a path and no keys", 0, false, "Path3", true},
                          {"three keys", 3, false, "Path3", false},
                          {"every item", 0, true, "Path3", false},
                          {"no path", 0, false, "None", false}};
    for (const Case& c : cases) {
        auto level = LevelOf("Heart", {DrawTool()}, false);
        level["keyTrajectoryType"] = c.path;
        UseLevels({level});
        // The same player is used for every row, so the key count is written each time and cannot
        // carry over from the row before.
        Player().SetKeys(c.keys);
        if (c.allItems) {
            std::vector<CupType> cups;
            for (CupType cup : Core::EnumValues<CupType>())
                if (cup != CupType::None) cups.push_back(cup);
            std::vector<PitcherType> pitchers;
            for (PitcherType pitcher : Core::EnumValues<PitcherType>()) {
                // Pitchers numbered 50 and above stay locked, and the row still expects no key:
                // they do not count as items left to win.
                if (pitcher != PitcherType::None && static_cast<int>(pitcher) < 50) pitchers.push_back(pitcher);
            }
            Player().UnlockCups(cups);
            Player().UnlockPitchers(pitchers);
        }
        rig.manager->SetGameState(GameStateType::Menu);
        Level().StartLevel(true);
        EXPECT_EQ(Level().KeyHelper().SpawnedTrajectory().has_value(), c.placed) << c.name;
        // The row is left through Result, so the next one enters the menu from another state.
        rig.manager->SetGameState(GameStateType::Result);
    }
}

TEST_F(LevelRoad, AForcedPictureNoRegularLevelHasGivesAFreshOneToolLevelAtEachRead) {
    UseLevels({LevelOf("Heart", {DrawTool()}, false)});
    Services::Ua()->SetCustomSurfacePictureType(SurfacePictureType::Tulip);
    auto first = Level().CurrentLevelInfo();
    auto second = Level().CurrentLevelInfo();
    // The level is built anew at each read, so two reads never give the same object; whoever needs
    // one level throughout must keep the pointer.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->surfacePictureType, SurfacePictureType::Tulip);
    EXPECT_EQ(first->characterType, CharacterType::Corvessa_Batman);
    EXPECT_EQ(first->keyTrajectoryType, KeyTrajectoryType::Path1);
    ASSERT_EQ(first->tools.size(), 1u);
    EXPECT_EQ(first->tools[0].moveType, PitcherMoveType::FingerMove);
    Services::Ua()->SetCustomSurfacePictureType(SurfacePictureType::Heart);
    // Heart is in the table, so the forced picture now returns the table's own level and no new
    // one is made.
    EXPECT_EQ(Level().CurrentLevelInfo(), Level().Levels()->Levels().front());
}

}  // namespace
