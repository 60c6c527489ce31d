// One drawing played on its own, as a player would, through the real pitcher, stick and toppings, to Result: the
// careful pour earns the picture's stars, a flood or a scribble beside the masks does not, and the finished
// drinks are written as PNGs to look at ($BREWDOCK_PNG_DIR, else the temporary folder's "brewdock-harness").
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/AutoPitcherData.h"
#include "tests/game/levels/HarnessRig.h"

namespace {

using GameplayTests::DrawTool;
using GameplayTests::LevelOf;
using GameplayTests::StickTool;
using LevelTests::ExpectResult;
using LevelTests::Harness;

TEST(DrawingHarness, HeartIsDrawnThenDecoratedWithCinnamonToThreeStars) {
    Harness harness(LevelOf("Heart", {DrawTool()}, true));
    const auto& outcome = harness.Play();
    ExpectResult(harness, outcome);
    EXPECT_EQ(outcome.picture, "Heart");
    EXPECT_GE(outcome.score, 0.9f);
    EXPECT_EQ(outcome.stars, 3);
    EXPECT_TRUE(harness.rig.coffee->CoffeeDecorator());
}

TEST(DrawingHarness, IceCreamSwapsToTheChocolatePitcherAndReachesThreeStars) {
    Harness harness(LevelOf("IceCream", {DrawTool()}, false));
    const auto& outcome = harness.Play();
    ExpectResult(harness, outcome);
    EXPECT_GE(outcome.score, 0.9f);
    EXPECT_EQ(outcome.stars, 3);
}

// The level's own cup replaces the one on the tray, and the camera the finger casts through stood at the old
// cup's anchor: the pitcher still follows the finger in the new cup.
TEST(DrawingHarness, HeartInTheLevelsOwnCupReachesThreeStars) {
    auto level = LevelOf("Heart", {DrawTool()}, false);
    level["isCustomCup"] = true;
    level["customCupType"] = static_cast<int>(CupType::Pancakes);
    Harness harness(level);
    const auto& outcome = harness.Play();
    ExpectResult(harness, outcome);
    ASSERT_TRUE(harness.rig.coffee->CurrentCup());
    EXPECT_EQ(harness.rig.coffee->CurrentCup()->CupType(), CupType::Pancakes);
    EXPECT_EQ(outcome.stars, 3);
}

// The pour help holds back a start with the pitcher beside the mask: each stroke of the thin eyes and mouth starts
// with the pitcher over the mask, and the second pitcher, waiting beside the cup, still reaches the ring's far side.
TEST(DrawingHarness, Smile2sThinFeaturesAndRingReachThreeStarsUnderThePourHelp) {
    Harness harness(LevelOf("Smile2", {DrawTool()}, false));
    Data::Pitchers()->SetPourHelp(PourHelpType::RestrictStartOutOfMask);
    const auto& outcome = harness.Play();
    ExpectResult(harness, outcome);
    EXPECT_EQ(outcome.stars, 3);
}

// Stick1's scripted stick paths do not fit its picture yet: the drawing is poured carefully and the stick runs
// every path to its end, so the level reaches Result; its score is what the stick leaves of the drawing.
TEST(DrawingHarness, Stick1IsDrawnThenTwistedAlongEveryStickPathToResult) {
    Harness harness(LevelOf("Stick1", {DrawTool(), StickTool()}, false));
    int pathsRun = 0;
    auto token = StickTwister::OnStickStartMoving.Subscribe([&] { ++pathsRun; });
    const auto& outcome = harness.Play();
    StickTwister::OnStickStartMoving.Unsubscribe(token);
    ExpectResult(harness, outcome);
    EXPECT_GE(pathsRun, 1);
    // The last path was reached (its end advances the index no further) and its end moved the level on.
    EXPECT_EQ(harness.rig.coffee->StickTwister().CurrentStickTrajectory(),
              Services::Level()->GetAutoPitcherForCurrentLevel()->PathCount() - 1);
    EXPECT_EQ(Services::Level()->CurrentLevelTool(), 2);
    EXPECT_GT(outcome.score, 0.3f);
}

TEST(DrawingHarness, AFloodOrAScribbleBesideTheHeartStaysBelowOneStar) {
    struct Case {
        const char* name;
        float du;
        bool flood;
    };
    for (const Case c : {Case{"flood", 0.0f, true}, Case{"scribble", 0.35f, false}}) {
        SCOPED_TRACE(c.name);
        Harness harness(LevelOf("Heart", {DrawTool()}, false));
        // Without the pour help, which would hold back a pour that starts beside the mask.
        Data::Pitchers()->SetPourHelp(PourHelpType::None);
        const auto picture = harness.rig.coffee->CurrentPictureInfo();
        const std::vector<float> everywhere(512 * 512, 1.0f);
        PourPlan plan = c.flood ? PourPlan{{LiquidType::Milk, PourSolution::Walk(0.03f, 1, everywhere, 512)}}
                                : GameplayTests::PicturePourRig::Offset(PourSolution::Solution(picture), c.du, 0.0f);
        const auto& outcome = harness.Play(plan, Harness::Folder(std::string("brewdock-harness-") + c.name));
        ExpectResult(harness, outcome);
        EXPECT_LT(outcome.score, 0.3f);
    }
}

TEST(DrawingHarness, APictureWithoutItsAssetEndsWithItsErrorAndNothingPlayed) {
    Harness harness(LevelOf("None", {DrawTool()}, false));
    const auto& outcome = harness.Play();
    EXPECT_TRUE(harness.player->IsDone());
    EXPECT_EQ(outcome.error,
              "System.IO.FileNotFoundException: Can't load PictureData for [None] in "
              "[Data/CoffeeSurface/Pictures/Picture_None]");
    EXPECT_NE(harness.State(), GameStateType::CoffeeDraw);
}

}  // namespace
