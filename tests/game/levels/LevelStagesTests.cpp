// A level moved through its stages: the drawing's score kept once, the stick stage for a second tool, the
// decoration for a decoratable level, the finish (observation, the cup's result animation, result) otherwise.
#include <gtest/gtest.h>

#include "core/errors/Exception.h"
#include "gameplay/CupEffectsController.h"
#include "tests/gameplay/CupRig.h"

namespace {

using GameplayTests::CupRig;
using GameplayTests::DrawTool;
using GameplayTests::LevelOf;
using GameplayTests::StickTool;

class LevelStages : public ::testing::Test {
protected:
    void Draw(nlohmann::json level) {
        // The level has to be in place before the painting, since the picture painted is that
        // level's. The tests start from here with the drawing state active and a score above 0.9.
        rig.UseLevels({std::move(level)});
        rig.PaintPicture();
    }
    LevelService& Level() { return *Services::Level(); }
    GameStateType State() const { return rig.manager->CurrentGameStateType(); }

    CupRig rig;
};

TEST_F(LevelStages, ADecoratableDrawingKeepsItsScoreAndMovesToTheDecoration) {
    Draw(LevelOf("Heart", {DrawTool()}, true));
    Level().NextLevelStage();
    EXPECT_EQ(State(), GameStateType::CoffeeDecor);
    EXPECT_GT(Level().CachedLevelProgressOnCoffeeDrawState(), 0.9f);
    // The tool index moves past the drawing tool even though this level has no second one; the
    // decoration is a stage of its own, not a tool.
    EXPECT_EQ(Level().CurrentLevelTool(), 1);
}

TEST_F(LevelStages, AStickLevelTwistsThenFinishesWithTheDrawingsScore) {
    Draw(LevelOf("Stick1", {DrawTool(), StickTool()}, false));
    // The first call stores the drawing's score and, finding a stick as second tool, goes to the
    // twist instead of the finish.
    Level().NextLevelStage();
    EXPECT_EQ(State(), GameStateType::CoffeeTwist);
    const float score = Level().CachedLevelProgressOnCoffeeDrawState();
    EXPECT_GT(score, 0.9f);
    Level().NextLevelStage();  // the stick's call
    // The stick stage must not overwrite the score: only the drawing is graded, and the result
    // uses the value cached when the drawing ended.
    EXPECT_FLOAT_EQ(Level().CachedLevelProgressOnCoffeeDrawState(), score);
    EXPECT_EQ(Level().CurrentLevelTool(), 2);
    // The finish shows its state on the next frame, so one frame has to pass before the
    // observation can be checked.
    rig.Frames(1);
    EXPECT_EQ(State(), GameStateType::CoffeeObservation);
    // The cup's result animation plays before the result.
    rig.Frames(100);
    EXPECT_EQ(State(), GameStateType::CoffeeObservation);
    EXPECT_FALSE(rig.cup->CupEffectsController()->LastTrigger().empty());
    // The result waits for the animation: after 101 frames the observation still holds, and 30
    // more are enough to end it and the level's sequence.
    rig.Frames(30);
    EXPECT_EQ(State(), GameStateType::Result);
    EXPECT_FALSE(Level().LevelSequence().IsActive());
}

TEST_F(LevelStages, ASecondToolOtherThanTheGestureStickIsRefusedWithTheScoreKept) {
    Draw(LevelOf("Stick1", {DrawTool(), StickTool("FingerMove")}, false));
    try {
        Level().NextLevelStage();
        // ADD_FAILURE, unlike FAIL, does not leave the test, so the checks after the catch still
        // run.
        ADD_FAILURE() << "an unsupported second tool was accepted";
    } catch (const Core::NotSupportedException& error) {
        EXPECT_EQ(error.Message(), "Unsupported moveType FingerMove and toolType Stick");
    }
    // The score and the tool index are stored before the second tool is checked, so both survive
    // the exception, while the state change that would follow never happens.
    EXPECT_GT(Level().CachedLevelProgressOnCoffeeDrawState(), 0.9f);
    EXPECT_EQ(Level().CurrentLevelTool(), 1);
    EXPECT_EQ(State(), GameStateType::CoffeeDraw);
}

TEST_F(LevelStages, AFinishOutsideTheDrawingStatesDoesNothing) {
    Draw(LevelOf("Tulip", {DrawTool()}, false));
    for (GameStateType state : {GameStateType::Menu, GameStateType::Result, GameStateType::CoffeeObservation}) {
        rig.State(state);
        Level().FinishLevelWithCachedProgress();
        // A finish takes effect a frame later, so a few frames pass before the state and the
        // sequence are checked; checking at once could miss a late change.
        rig.Frames(3);
        EXPECT_EQ(State(), state) << Core::EnumName(state);
        EXPECT_FALSE(Level().LevelSequence().IsActive()) << Core::EnumName(state);
    }
}

}  // namespace
