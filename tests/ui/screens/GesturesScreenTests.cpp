// The gestures screen over the real twist stage: how each stick control starts the paths, the finger preview
// that follows the path index, and the drawings the handler accepts or drops.
#include <gtest/gtest.h>

#include <future>

#include "core/tasks/WorkerPool.h"
#include "engine/loop/Debug.h"
#include "engine/objects/Object.h"
#include "tests/ui/screens/GesturesScreenRig.h"

namespace {

using Engine::LogCapture;
using Engine::LogType;
using Engine::Vector2;
using GesturesTests::TwistStage;

// Builds a fresh twist stage for each test and drives it by taps, drags and frames, then reads the
// outcome from the screen, the detector and the stage's start and end counters. A drawing goes
// from the detector to a worker, comes back in a later frame through OnRecognize, and the handler
// then decides whether the stick runs. Tests that tap or draw first let these 70 frames pass,
// about 1.17 s at 60 frames a second.
constexpr int AppearanceFrames = 70;

TEST(GesturesScreen, ShowsTheLevelBeingPlayed) {
    TwistStage stage(StickControlType::Tap);
    ASSERT_TRUE(stage.screen);
    EXPECT_EQ(stage.screen->levelText->text(), "LEVEL 1");
    EXPECT_EQ(stage.screen->AutoPitcher(), Services::Level()->GetAutoPitcherForCurrentLevel());
}

// Tap control runs both of Stick1's paths from a single tap, so the start counter must stay at one
// however often the button is pressed afterwards.
TEST(GesturesScreen, UnderTapControlOneTapRunsTheStickAndTapsWhileItMovesAreIgnored) {
    TwistStage stage(StickControlType::Tap);
    stage.Frames(AppearanceFrames);
    EXPECT_FALSE(stage.Detector()->gameObject()->activeSelf());  // no drawing surface
    EXPECT_FALSE(stage.screen->FingerSequence().IsActive());     // no preview
    // Raised through the button's own event, so the link from button to screen is tested too; the
    // later taps call the handler method directly.
    stage.screen->buttonRoot->onClick().Invoke();
    stage.Frames(5);
    EXPECT_TRUE(stage.screen->IsStickMoving());
    // Three taps ten frames apart cover half a second of the stick's movement.
    for (int i = 0; i < 3; ++i) {
        stage.screen->ButtonRoot_OnClick();
        stage.Frames(10);
    }
    EXPECT_EQ(stage.starts, 1);
    EXPECT_EQ(stage.ends, 0);  // both paths without a pause
}

TEST(GesturesScreen, UnderTapByOneControlEachPathTakesItsOwnTap) {
    TwistStage stage(StickControlType::TapByOne);
    stage.Frames(AppearanceFrames);
    stage.screen->ButtonRoot_OnClick();
    stage.Frames(5);
    stage.screen->ButtonRoot_OnClick();  // during the first path
    // A tap during the movement must be dropped and not saved up: if it were kept, the second path
    // would start by itself and the start count below would be two.
    stage.UntilPaused();
    EXPECT_EQ(stage.starts, 1);
    EXPECT_EQ(stage.ends, 1);
    EXPECT_FALSE(stage.screen->IsStickMoving());
    stage.Frames(30);
    EXPECT_EQ(stage.starts, 1);  // waits
    stage.screen->ButtonRoot_OnClick();
    stage.Frames(5);
    EXPECT_EQ(stage.starts, 2);
}

TEST(GesturesScreen, UnderGestureControlTapsDoNothingAndTheFingerShowsThePathsPattern) {
    TwistStage stage(StickControlType::Gesture);
    EXPECT_FALSE(stage.screen->FingerSequence().IsActive());  // one frame later
    stage.Frames(1);
    auto autoPitcher = stage.screen->AutoPitcher();
    EXPECT_TRUE(stage.screen->FingerSequence().IsActive());
    EXPECT_EQ(stage.screen->FingerPattern(), autoPitcher->GetGesture(0));
    EXPECT_TRUE(stage.Detector()->gameObject()->activeSelf());
    // The detector already reports matches from half the recognition score, while the handler asks
    // for the whole score before it runs the stick. A result between the two is therefore reported
    // but starts nothing.
    EXPECT_FLOAT_EQ(stage.Detector()->scoreToAccept, Data::Pitchers()->DefaultRecognitionScore() / 2.0f);
    stage.Frames(AppearanceFrames);
    stage.screen->ButtonRoot_OnClick();
    stage.Frames(5);
    EXPECT_EQ(stage.starts, 0);
}

TEST(GesturesScreen, TheFingerStopsWhenTheStickMovesAndRestartsOnTheNextPatternAFrameAfterTheIndexChanges) {
    TwistStage stage(StickControlType::Gesture);
    stage.Frames(AppearanceFrames);
    // Starting the trajectory directly leaves drawing and recognition out, so only the preview's
    // reaction to the moving stick is tested.
    stage.Twister().RunStickTrajectory();
    stage.Frames(1);
    EXPECT_FALSE(stage.screen->FingerSequence().IsActive());
    EXPECT_FLOAT_EQ(stage.screen->fingerGroup->alpha(), 0.0f);
    // The frame the path ends the index moves on; the preview follows one frame later.
    int frames = 0;
    while (stage.Twister().CurrentStickTrajectory() == 0 && frames++ < 600) stage.Frames(1);
    // The loop above gives up after 600 frames, ten seconds of game time, so a path that never
    // ends cannot hang the test.
    EXPECT_FALSE(stage.screen->FingerSequence().IsActive());
    stage.Frames(1);
    EXPECT_TRUE(stage.screen->FingerSequence().IsActive());
    EXPECT_EQ(stage.screen->FingerPattern(), stage.screen->AutoPitcher()->GetGesture(1));
}

TEST(GesturesScreen, TheFingerFadesInTravelsThePatternAndFadesOutInALoopOfOneAndAHalfSeconds) {
    TwistStage stage(StickControlType::Gesture);
    stage.Frames(1);
    auto pattern = stage.screen->FingerPattern();
    ASSERT_TRUE(pattern);
    const auto& line = pattern->Lines().front();
    const auto& sequence = stage.screen->FingerSequence();
    // The length of one pass without its repeats; the times given to until below are positions
    // within this pass.
    EXPECT_FLOAT_EQ(sequence.Duration(false), 1.5f);
    auto finger = [&] { return stage.screen->fingerPoint->anchoredPosition(); };
    // Distance from the finger to a pattern point, after that point is turned from its 0 to 1
    // range into the finger area's coordinates.
    auto near = [&](Vector2 normalised) {
        return Vector2::Distance(finger(), stage.screen->AnchoredPosition(normalised));
    };
    // Steps single frames until the current pass reaches the given time, a pass completes or 200
    // frames are spent. The times must be given in rising order, since a time already reached runs
    // no frame. As 2.0 lies beyond the 1.5 s pass, only the completed loop or the frame limit can
    // end that call.
    auto until = [&](float seconds) {
        for (int i = 0; i < 200 && sequence.CompletedLoops() == 0 && sequence.Elapsed(false) < seconds; ++i) {
            stage.Frames(1);
        }
    };
    EXPECT_LT(near(line.front()), 0.5f);
    until(0.2f);
    EXPECT_NEAR(stage.screen->fingerGroup->alpha(), 1.0f, 1e-3f);
    until(1.25f);  // nearly at the end, about to fade
    EXPECT_NEAR(stage.screen->fingerGroup->alpha(), 1.0f, 1e-3f);
    // The finger may still be up to 6 percent of the area's height short of the last point at this
    // moment.
    EXPECT_LT(near(line.back()), 0.06f * stage.screen->fingerRoot->rect().height);
    until(1.45f);
    EXPECT_LT(stage.screen->fingerGroup->alpha(), 0.5f);
    until(2.0f);  // the loop starts over
    EXPECT_EQ(sequence.CompletedLoops(), 1);
    EXPECT_TRUE(sequence.IsActive());
    // Being nearer to the first point than to the last shows that the finger jumped back and did
    // not stay at the end.
    EXPECT_LT(near(line.front()), near(line.back()));
}

TEST(GesturesScreen, AnchoredPositionsRunFromTheTopLeftCorner) {
    TwistStage stage(StickControlType::Gesture);
    const auto area = stage.screen->fingerRoot->rect();
    // Patterns count y upwards and the anchored position counts it from the top edge, so the
    // pattern's (0, 1) lands on zero and its (1, 0) on the full width and minus the full height.
    EXPECT_EQ(stage.screen->AnchoredPosition(Vector2(0.0f, 1.0f)), Vector2::zero);
    EXPECT_EQ(stage.screen->AnchoredPosition(Vector2(1.0f, 0.0f)), Vector2(area.width, -area.height));
}

TEST(GesturesScreen, DrawingThePatternRunsThePathAtAnySizeAndPlace) {
    struct Case {
        const char* name;
        Vector2 origin;
        float side;
    };
    // The large drawing fills x 100 to 1000 and y 300 to 1200, the small one x 600 to 800 and y
    // 1500 to 1700, so neither place nor size is shared.
    const Case cases[] = {{"large", Vector2(100, 300), 900.0f}, {"small, up high", Vector2(600, 1500), 200.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own stage, because a recognised drawing starts the stick and raises
        // the start count.
        TwistStage stage(StickControlType::Gesture);
        stage.Frames(AppearanceFrames);
        std::vector<float> scores;
        stage.Detector()->OnRecognize.Subscribe(
            [&](const GestureRecognitionResult& result) { scores.push_back(result.score); });
        stage.Draw(TwistStage::Traced(stage.screen->AutoPitcher()->GetGesture(0), c.origin, c.side));
        // A drawing of one line gives exactly one result, as the whole drawing and its last line
        // are the same thing.
        ASSERT_EQ(scores.size(), 1u);
        EXPECT_GT(scores[0], 0.8f);
        EXPECT_EQ(stage.starts, 1);
        EXPECT_TRUE(stage.Detector()->data.empty());
    }
}

TEST(GesturesScreen, ATwoLineDrawingIsTriedWholeThenItsLastLineAlone) {
    TwistStage stage(StickControlType::Gesture);
    stage.Frames(AppearanceFrames);
    // Holds true for a try that matched a pattern and false for one that came back empty, in the
    // order of the tries.
    std::vector<bool> results;
    stage.Detector()->OnRecognize.Subscribe(
        [&](const GestureRecognitionResult& result) { results.push_back(!result.IsEmpty()); });
    auto pattern = stage.screen->AutoPitcher()->GetGesture(0);
    // A scribble across the pattern's direction (Stick1's first path runs down): alone or with the pattern's line
    // it matches nothing.
    const std::vector<Vector2> scribble = {Vector2(300, 1200), Vector2(700, 1220), Vector2(300, 1240),
                                           Vector2(700, 1260)};
    stage.Draw(scribble);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(stage.Detector()->data.empty());  // cleared after the failed try
    // Forget the first scribble's result, so the list below holds only the tries made for the
    // two-line drawing.
    results.clear();
    // A line whose drag ended while the stick moved stays stored, untried, beside the next one.
    stage.Draw(scribble, false, false);
    ASSERT_EQ(stage.Detector()->data.size(), 1u);
    stage.Draw(TwistStage::Traced(pattern, Vector2(100, 300), 900.0f));
    // The stored scribble and the traced line fail together, then the traced line alone matches:
    // first false, then true.
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_EQ(stage.starts, 1);
}

TEST(GesturesScreen, ADrawingBetweenHalfAndTheWholeRecognitionScoreRunsNothingAndIsCleared) {
    TwistStage stage(StickControlType::Gesture);
    stage.Frames(AppearanceFrames);
    std::vector<float> accepted;
    stage.Detector()->OnRecognize.Subscribe([&](const GestureRecognitionResult& result) {
        if (!result.IsEmpty()) accepted.push_back(result.score);
    });
    // Stick1's first path runs straight down; this line leans well off it.
    stage.Draw({Vector2(500, 1400), Vector2(560, 1250), Vector2(620, 1100)});
    // The line goes 120 pixels across for 300 down, about 22 degrees off the vertical: near enough
    // for the detector to report it, too far for the handler to run it.
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_GE(accepted[0], 0.4f);
    EXPECT_LT(accepted[0], 0.8f);
    EXPECT_EQ(stage.starts, 0);
    EXPECT_TRUE(stage.Detector()->data.empty());
}

TEST(GesturesScreen, ADrawingWhileTheStickMovesIsNotRecorded) {
    TwistStage stage(StickControlType::Gesture);
    stage.Frames(AppearanceFrames);
    stage.Twister().RunStickTrajectory();
    // The detector has to notice the moving stick before the drag begins, so that it has stopped
    // catching by then.
    stage.Frames(2);
    stage.Draw(TwistStage::Traced(stage.screen->AutoPitcher()->GetGesture(0), Vector2(100, 300), 900.0f));
    // Beginning a drag still adds a line, but the points that follow are not taken into it.
    ASSERT_EQ(stage.Detector()->data.size(), 1u);
    EXPECT_TRUE(stage.Detector()->data[0].points.empty());  // the line begun, nothing in it
    EXPECT_EQ(stage.starts, 1);
    EXPECT_FALSE(stage.Detector()->catchGestures);
    stage.UntilPaused();
    EXPECT_TRUE(stage.Detector()->catchGestures);
}

TEST(GesturesScreen, ClosingTheScreenMidRecognitionDropsTheResult) {
    TwistStage stage(StickControlType::Gesture);
    stage.Frames(AppearanceFrames);
    // Every worker busy, so the recognition is still queued when the screen goes.
    auto& pool = Core::WorkerPool::Default();
    std::promise<void> gate;
    // A shared future can be copied into every blocking task, so one set_value releases all of
    // them.
    const std::shared_future<void> opened = gate.get_future().share();
    // One blocking task for each thread: with four threads, four tasks wait and the recognition
    // queued after them cannot begin.
    for (std::size_t i = 0; i < pool.ThreadCount(); ++i) pool.Run([opened] { opened.wait(); });
    // Must not wait here: no recognition can finish while the gate is shut, and Draw would run
    // through its whole frame limit.
    stage.Draw(TwistStage::Traced(stage.screen->AutoPitcher()->GetGesture(0), Vector2(100, 300), 900.0f), false);
    stage.Frames(3);
    EXPECT_TRUE(stage.Detector()->IsRecognizing());
    Services::Screen()->HideScreen(ScreenType::Gestures);
    // The reference turns empty once the screen is gone, so Detector(), which goes through it, may
    // not be called from here on.
    EXPECT_FALSE(stage.screen);
    // The gate has to open before WaitIdle, which otherwise would wait for tasks that never end.
    gate.set_value();
    pool.WaitIdle();  // the worker has finished into nobody's hands
    stage.Frames(10);
    EXPECT_EQ(stage.starts, 0);
}

TEST(GesturesScreen, APathWithoutAPatternLogsBothErrorsAndCannotBeDrawn) {
    TwistStage stage(StickControlType::Gesture);
    auto bare = Engine::Object::Create<AutoPitcherData>();
    // Works on a copy of the path list, emptying only the patterns, so the paths themselves stay
    // as shipped and just the gestures are absent.
    auto paths = stage.screen->AutoPitcher()->PitcherPaths();
    for (auto& path : paths) path.gesturePattern = {};
    bare->SetPitcherPaths(paths);
    LogCapture log;
    // The handler is initialised by itself first, so its error and its empty pattern list are
    // checked apart from the preview's error.
    stage.screen->gestureHandler->Initialize(bare);
    EXPECT_TRUE(log.Has(LogType::Error, "Current Stick Trajectory index 0 gesture not found"));
    EXPECT_TRUE(stage.screen->gestureHandler->recognizer->patterns.empty());
    // Registers the bare data for Stick1, so that initialising the screen again makes the preview
    // meet a path without a pattern one frame later.
    Data::Pitchers()->AddAutoPitcherData(SurfacePictureType::Stick1, bare);
    stage.screen->Initialize();
    stage.Frames(1);
    EXPECT_TRUE(log.Has(LogType::Error, "RefreshGesturePreview() pattern is null or empty"));
    EXPECT_FALSE(stage.screen->FingerSequence().IsActive());
}

TEST(GestureHandler, RunsOnlyOnTheCurrentPatternAtTheFullScoreWithinFloatTolerance) {
    TwistStage stage(StickControlType::Gesture);
    stage.Frames(AppearanceFrames);
    auto handler = stage.screen->gestureHandler;
    const float needed = Data::Pitchers()->DefaultRecognitionScore();
    auto other = Engine::Object::Create<GesturePattern>();
    struct Case {
        const char* name;
        GestureRecognitionResult result;
        int starts;
    };
    // A result 0.001 short of the needed score is refused, while one about a ten-millionth part
    // short counts as equal. The accepted case stays last, because it sets the stick moving on the
    // stage that all cases share.
    const Case cases[] = {{"empty", {}, 0},
                          {"another pattern", {other, 1.0f}, 0},
                          {"just below", {handler->CurrentPattern(), needed - 0.001f}, 0},
                          {"equal within tolerance", {handler->CurrentPattern(), needed * (1.0f - 1e-7f)}, 1}};
    int expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Calling the handler directly passes by the detector's own lower limit, so only the
        // handler's decision is tested.
        handler->Detector_OnRecognize(c.result);
        stage.Frames(2);
        // The stage's counter is never reset, so the expected value is a running total: 0, 0, 0,
        // then 1.
        expected += c.starts;
        EXPECT_EQ(stage.starts, expected);
    }
}

TEST(GestureHandler, TheScoreLabelShowsWholePercents) {
    TwistStage stage(StickControlType::Gesture);
    auto handler = stage.screen->gestureHandler;
    // The level label is borrowed as the score label, so the written text can be read back.
    handler->scoreText = stage.screen->levelText;
    // 0.876 is 87.6 percent and the fraction is cut off, not rounded, which gives 87.
    handler->SetScoreText(0.876f);
    EXPECT_EQ(stage.screen->levelText->text(), "87%");
}

}  // namespace
