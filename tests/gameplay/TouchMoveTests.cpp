// The automatic pitcher: its path plays while the player pours, pauses on release and at waypoint pauses, slows
// down on slow frames, goes on through a colour change its own part asked for, and moves the level on 1.01 s after
// its end.
#include <gtest/gtest.h>

#include <vector>

#include "gameplay/LiquidData.h"
#include "gameplay/TouchMove.h"
#include "tests/gameplay/PitcherRig.h"

namespace {

using Engine::Vector3;
using GameplayTests::DrawTool;
using GameplayTests::LevelOf;
using GameplayTests::PitcherRig;

// Builds one part of a scripted path. Each point pairs a position with the pause in seconds held
// there, and the linear ease spreads the movement evenly over the duration, which is one second
// unless a test asks for more.
AutoPitcherData::PitcherPathPart Part(LiquidType liquid, std::vector<AutoPitcherData::TrajectoryPoint> points,
                                      float seconds = 1.0f) {
    AutoPitcherData::PitcherPathPart part;
    part.duration = seconds;
    part.ease = Engine::Ease::Linear;
    part.liquidType = liquid;
    part.toolType = CoffeeToolType::Liquid;
    part.trajectoryMovement = std::move(points);
    return part;
}

// Puts the pitcher in its TouchMove mode with pour help off. A test registers its path with
// UsePath before the drawing starts, because entering CoffeeDraw looks the path up; then it holds
// or releases the pointer and steps frames.
class Automatic : public ::testing::Test {
protected:
    // The rig member is constructed before this body runs, so the pitcher data can be changed here
    // and is in place before a test takes up the pitcher.
    Automatic() {
        Data::Pitchers()->SetMovementParams(PitcherMoveType::TouchMove, "{\"x\":0,\"y\":0}");
        Data::Pitchers()->SetPitcherSlopeTime(0.2f);
        Data::Pitchers()->SetPourHelp(PourHelpType::None);
    }
    // Heart's scripted path is these parts.
    void UsePath(std::vector<AutoPitcherData::PitcherPathPart> parts) {
        auto path = Engine::Object::Create<AutoPitcherData>();
        path->SetPitcherPaths(std::move(parts));
        // Heart is the picture the rig loads, as the message in the first test shows, so a path
        // under another picture would not be found.
        Data::Pitchers()->AddAutoPitcherData(SurfacePictureType::Heart, path);
    }
    // Needs a pitcher in use whose mode is TouchMove: for another mode the cast gives null.
    TouchMove& Mode() const { return *dynamic_cast<TouchMove*>(rig.pitcher->PitcherMoveController()->PitcherMove()); }
    // The press lasts until Release, so the frames stepped after it count as one continuous hold.
    void Hold() const { PitcherRig::Press(rig.PixelOf(rig.SurfaceCentre())); }

    PitcherRig rig;
};

TEST_F(Automatic, APictureWithoutScriptedPathsFailsWithThePathDatasMessage) {
    rig.LoadPicture();
    rig.UsePitcher();
    // Caught by hand because the message text is checked too, and the picture's name in it is part
    // of the result.
    try {
        rig.State(GameStateType::CoffeeDraw);
        ADD_FAILURE() << "a path was found";
    } catch (const Core::Exception& error) {
        EXPECT_EQ(error.Message(), "[PitchersData]: not exists AutoPitcher by surface Heart");
    }
}

TEST_F(Automatic, ANewModeCanNeitherTiltNorPourUntilTheDrawingStarts) {
    UsePath({Part(LiquidType::Milk, {{Vector3(0, 0, -1), 0.0f}, {Vector3(0, 0, 1), 0.0f}})});
    rig.LoadPicture();
    rig.UsePitcher();
    EXPECT_FALSE(Mode().CanSlopePouring());
    EXPECT_FALSE(Mode().CanPouring());
    rig.State(GameStateType::CoffeeDraw);
    // No press is made in these frames: tilting becomes possible, and the path sequence exists but
    // waits for a pour.
    rig.Frames(40);
    EXPECT_TRUE(Mode().CanSlopePouring());
    EXPECT_TRUE(Mode().MoveSequence().IsActive());
    EXPECT_FALSE(Mode().MoveSequence().IsPlaying());
}

TEST_F(Automatic, ThePathPlaysWhilePouringAndPausesOnRelease) {
    // Three seconds instead of the default one, so that the standstill after the release is a
    // pause and not the end of the path.
    UsePath({Part(LiquidType::Milk, {{Vector3(0, 0, -2), 0.0f}, {Vector3(0, 0, 2), 0.0f}}, 3.0f)});
    rig.StartDrawing();
    Hold();
    rig.Frames(40);
    EXPECT_TRUE(rig.pitcher->IsPouring());
    const float playing = Mode().MoveSequence().Elapsed();
    EXPECT_GT(playing, 0.2f);
    PitcherRig::Release();
    // The release gets two frames to take effect before the reference time is read.
    rig.Frames(2);
    const float paused = Mode().MoveSequence().Elapsed();
    rig.Frames(30);
    EXPECT_FLOAT_EQ(Mode().MoveSequence().Elapsed(), paused);
    EXPECT_FALSE(rig.pitcher->IsPouring());
}

TEST_F(Automatic, AWaypointPausePausesThePathAndReleasingPausesThePause) {
    UsePath({Part(LiquidType::Milk, {{Vector3(0, 0, -1), 1.0f}, {Vector3(0, 0, 1), 0.0f}}, 1.0f)});
    rig.StartDrawing();
    Hold();
    while (!Mode().DelaySequence().IsActive()) rig.Frames(1);
    // The path must stand at this time for as long as the waypoint's own pause runs.
    const float path = Mode().MoveSequence().Elapsed();
    rig.Frames(10);
    EXPECT_FLOAT_EQ(Mode().MoveSequence().Elapsed(), path);
    PitcherRig::Release();
    rig.Frames(2);
    const float pause = Mode().DelaySequence().Elapsed();
    // A long wait with the pointer up: a pause that kept counting would show a later time or be
    // over.
    rig.Frames(90);
    EXPECT_TRUE(Mode().DelaySequence().IsActive());
    EXPECT_FLOAT_EQ(Mode().DelaySequence().Elapsed(), pause);
    // Holding again finishes the pause and the path goes on.
    Hold();
    rig.Frames(90);
    EXPECT_FALSE(Mode().DelaySequence().IsActive());
    EXPECT_GT(Mode().MoveSequence().Elapsed(), path);
}

TEST_F(Automatic, ThePathsTimeScaleFollowsTheFrameTimeBetweenHalfAndOne) {
    // The cases take 20/30 + 20/120 + 20/10 = 2.83 s together, so a path of five seconds is still
    // running in the last one.
    UsePath({Part(LiquidType::Milk, {{Vector3(0, 0, -2), 0.0f}, {Vector3(0, 0, 2), 0.0f}}, 5.0f)});
    rig.StartDrawing();
    Hold();
    // 1/10 s is three times as long a frame as 1/30 s but gives the same 0.5, which shows the
    // lower bound; the short frame shows the upper one.
    const std::pair<float, float> cases[] = {{1.0f / 30.0f, 0.5f}, {1.0f / 120.0f, 1.0f}, {1.0f / 10.0f, 0.5f}};
    for (const auto& [frame, scale] : cases) {
        rig.Frames(20, frame);
        // The scale is checked only on a playing path, so a pause or an early end stops the test
        // here.
        ASSERT_TRUE(Mode().MoveSequence().IsPlaying()) << frame;
        EXPECT_FLOAT_EQ(Mode().MoveSequence().TimeScale(), scale) << frame;
    }
}

// Each part takes 0.05 + 0.1 + 0.15 + 1.0 + 0.15 = 1.45 s, so the whole sequence lasts 2 * 1.45 +
// 1.01 = 3.91 s.
TEST_F(Automatic, APathOfTwoLiquidsGoesThroughItsColourChangeAndMovesTheLevelOnJustAfterItsEnd) {
    UsePath({Part(LiquidType::Milk, {{Vector3(-1, 0, 0), 0.0f}, {Vector3(1, 0, 0), 0.0f}}),
             Part(LiquidType::Coffee, {{Vector3(0, 0, -1), 0.0f}, {Vector3(0, 0, 1), 0.0f}})});
    rig.StartDrawing();
    // Each part: 0.05 s, the approach (0.1 s), the tilt down (0.15 s), its path, the tilt up (0.15 s); then 0.01 s
    // to the end of the pour and the second to the next stage.
    EXPECT_NEAR(Mode().MoveSequence().Duration(), 2.0f * (0.05f + 0.1f + 0.15f + 1.0f + 0.15f) + 1.01f, 1e-4f);
    std::vector<LiquidType> liquids;
    // Records each change of liquid. The list must end with Coffee alone, so the first part's milk
    // raises no event.
    rig.coffee->OnLiquidTypeChanged.Subscribe(
        [&](CoffeeService& service) { liquids.push_back(service.CurrentLiquidType()); });
    Hold();
    float seconds = 0.0f;
    float pourEnded = -1.0f;
    // The limit of 20 simulated seconds ends the loop when the level never moves on.
    while (Services::Level()->CurrentLevelTool() == 0 && seconds < 20.0f) {
        rig.Frames(1);
        seconds += PitcherRig::kDt;
        // Keeps only the first frame that sees the end. Both times are read on whole frames, which
        // is why the delay is compared with a tolerance of one and a half frames.
        if (pourEnded < 0.0f && Mode().IsEndPouring()) pourEnded = seconds;
    }
    ASSERT_GE(pourEnded, 0.0f) << "the path never ended";
    EXPECT_EQ(Services::Level()->CurrentLevelTool(), 1);
    // The pour ends 0.01 s after the path, the next stage comes a second after that.
    EXPECT_NEAR(seconds - pourEnded, TouchMove::NextStageDelay, 1.5f * PitcherRig::kDt);
    EXPECT_EQ(liquids, std::vector<LiquidType>{LiquidType::Coffee});
    const auto coffee = Data::Liquid()->GetLiquidInfoByType(LiquidType::Coffee)->PitcherLiquidColor();
    EXPECT_EQ(rig.pitcher->MilkSurfaceMaterial()->GetColor("_FluidsColor"), coffee);
    // The end of the path stops the pour: the pitcher tilted back.
    EXPECT_FALSE(rig.pitcher->IsPouring());
}

TEST_F(Automatic, ReleasingAfterTheEndOfThePathStillMovesTheLevelOn) {
    UsePath({Part(LiquidType::Milk, {{Vector3(-1, 0, 0), 0.0f}, {Vector3(1, 0, 0), 0.0f}}, 0.5f)});
    rig.StartDrawing();
    Hold();
    while (!Mode().IsEndPouring()) rig.Frames(1);
    // The release falls in the wait between the end of the pour and the next stage. Unlike a
    // release during the path, it must not hold the sequence back.
    PitcherRig::Release();
    rig.Frames(70);
    EXPECT_EQ(Services::Level()->CurrentLevelTool(), 1);
}

}  // namespace
