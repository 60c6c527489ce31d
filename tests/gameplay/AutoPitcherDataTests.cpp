// Scripted paths: reading them, their gestures and offsets, and the timelines of Move and TrajectoryMove.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/AutoPitcherData.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::Ref;
using Engine::Vector3;

// Compares each axis by itself, so a failure names the axis that is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The fixture turns the callbacks of a scripted path into a journal of names and times. A test
// builds the data with TwoParts, starts it with Move, advances it with Run and then asks TimeOf
// when something happened.
class ScriptedPaths : public ::testing::Test {
protected:
    void SetUp() override {
        // This half second is the extra approach time between different liquids, and the expected
        // times below depend on it.
        content.WriteAsset<PitchersData>("Data/Pitchers/Data_Pitchers.json", R"({"delayBetweenColors": 0.5})");
        Data::SetPitchers(Engine::Resources::Load<PitchersData>("Data/Pitchers/Data_Pitchers"));
        content.WriteAsset<GesturePattern>("Gestures/Swirl.json",
                                           R"({"lines": [[{"x": 0, "y": 0}, {"x": 1, "y": 1}]]})");
        // The two start heights, 2 for the pitcher and 5 for the spout, differ from the path's
        // height of 7, so a test can tell which height was kept.
        root->SetLocalPosition(Vector3(0, 2, 0));
        rotation->SetLocalPosition(Vector3(0, 5, 0));
    }

    // Two parts: Milk, then the given liquid; the first waits 0.25 s at its second point.
    Ref<AutoPitcherData> TwoParts(const std::string& secondLiquid) {
        // The file is named after the second liquid, so the Milk and Coffee variants do not
        // overwrite each other. The second part leaves out y and the gesture, which also covers
        // missing fields.
        content.WriteAsset<AutoPitcherData>("Auto/" + secondLiquid + ".json",
                                            R"({"moveDurationNextPoint": 0.1, "pitcherPaths": [
            {"duration": 1, "ease": 1, "liquidType": "Milk", "toolType": "Liquid", "gesturePattern": "Gestures/Swirl",
             "trajectoryMovement": [{"point": {"x": 1, "y": 7, "z": 1}}, {"point": {"x": 3, "y": 7, "z": 1},
             "delay": 0.25}]},
            {"duration": 0.5, "ease": 1, "liquidType": ")" +
                                                secondLiquid +
                                                R"(", "toolType": "Stick", "twistPower": 2,
             "trajectoryMovement": [{"point": {"x": -1, "z": -2}}, {"point": {"x": -2, "z": -2}}]}]})");
        auto data = Engine::Resources::Load<AutoPitcherData>("Auto/" + secondLiquid);
        // A fatal ASSERT cannot be used in a function that returns a value, so the check is an
        // EXPECT.
        EXPECT_TRUE(data);
        return data;
    }

    // Runs the tween library in 10 ms frames, keeping the clock that the journal stamps events with.
    void Run(float seconds) {
        // Rounded and not cut off, because 0.06 / 0.01f can fall just below 6 and would then lose
        // a frame.
        const int frames = static_cast<int>(std::lround(seconds / 0.01f));
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the update, so an event carries the time at the end of its
            // frame. It can therefore be stamped up to one frame late, which the 0.011 tolerance
            // allows for.
            clock += 0.01f;
            Engine::TweenManager::Update(0.01f, 0.01f);
        }
    }
    void Note(const std::string& what) { journal.push_back({what, clock}); }
    float TimeOf(const std::string& what, int occurrence = 0) const {
        for (const auto& entry : journal) {
            // The count goes down only on a matching name, since && stops at the first false. With
            // occurrence 1 the first match is passed over and the second one is returned.
            if (entry.first == what && occurrence-- == 0) return entry.second;
        }
        // A negative time stands for an event that never happened, as the clock starts at 0 and
        // only grows.
        return -1.0f;
    }

    // Starts the real Move with callbacks that only record, so tests can check order and time
    // without a scene.
    Engine::Sequence Move(const Ref<AutoPitcherData>& data, Vector3 offset = Vector3::zero) {
        return data->Move(
            root, [this](bool pour) { Note(pour ? "pour" : "stop"); },
            [this](const std::vector<AutoPitcherData::TrajectoryPoint>& points, int index) {
                waypoints.push_back({static_cast<int>(points.size()), index});
                // The reached index counts from 1, so its point is at index - 1. The guard keeps
                // index 0 and values past the end from reading outside the list.
                if (index > 0 && index <= static_cast<int>(points.size())) delays.push_back(points[index - 1].delay);
            },
            offset,
            [this](const AutoPitcherData::DrawSettings& settings) {
                Note("draw " + Core::EnumName(settings.liquidType) + " " + Core::EnumName(settings.toolType));
            },
            [this](int index) { Note("start " + std::to_string(index)); },
            [this](int index) { Note("end " + std::to_string(index)); }, rotation);
    }

    // Declared first so that the content world exists before the scene objects are created, and is
    // destroyed after them.
    GameplayTests::ContentWorld content;
    Ref<Engine::Transform> root = Engine::GameObject::Create("Pitcher")->transform();
    Ref<Engine::Transform> rotation = Engine::GameObject::Create("Rotation")->transform();
    std::vector<std::pair<std::string, float>> journal;
    std::vector<std::pair<int, int>> waypoints;
    std::vector<float> delays;
    float clock = 0.0f;
};

TEST_F(ScriptedPaths, ReadsPartsAndAnswersGesturesByIndex) {
    auto data = TwoParts("Coffee");
    ASSERT_EQ(data->PathCount(), 2);
    const auto& first = data->PitcherPaths()[0];
    EXPECT_EQ(first.ease, Engine::Ease::Linear);
    // The script gives no path type, so this checks the default.
    EXPECT_EQ(first.pathType, Engine::PathType::Linear);
    EXPECT_FLOAT_EQ(first.trajectoryMovement[1].delay, 0.25f);
    EXPECT_EQ(data->PitcherPaths()[1].toolType, CoffeeToolType::Stick);
    ASSERT_TRUE(data->GetGesture(0));
    EXPECT_EQ(data->GetGesture(0)->Lines().size(), 1u);
    // The second part names no gesture and gives an empty reference, the same answer as an index
    // outside the parts.
    EXPECT_FALSE(data->GetGesture(1));
    EXPECT_FALSE(data->GetGesture(-1));
    EXPECT_FALSE(data->GetGesture(2));
}

TEST_F(ScriptedPaths, OffsetPointsAddTheOffsetInOrder) {
    auto data = TwoParts("Milk");
    // The offset is added on all three axes: (1, 7, 1) becomes (11, 8, 0) and (3, 7, 1) becomes
    // (13, 8, 0).
    auto points = AutoPitcherData::GetOffsetPoints(data->PitcherPaths()[0], Vector3(10, 1, -1));
    ASSERT_EQ(points.size(), 2u);
    ExpectNear(points[0], Vector3(11, 8, 0));
    ExpectNear(points[1], Vector3(13, 8, 0));
}

TEST_F(ScriptedPaths, ApproachTimeGrowsByTheColourDelayOnlyBetweenDifferentLiquids) {
    auto data = TwoParts("Milk");
    EXPECT_FLOAT_EQ(data->GetMoveDurationNextPoint(LiquidType::Milk, LiquidType::Milk), 0.1f);
    // 0.1 from the script plus the 0.5 colour delay from the pitcher data.
    EXPECT_FLOAT_EQ(data->GetMoveDurationNextPoint(LiquidType::Milk, LiquidType::Coffee), 0.6f);
}

// After the pour at 0.30 the path takes 1 s and the tilt back 0.15 s, which gives 1.45. A pause of
// 0.05 leads to 1.50, then 0.1 approach and 0.15 tilt to 1.75, and 0.5 path and 0.15 tilt back to
// 2.40. The 0.25 delay of the second point does not lengthen the timeline; it is only passed to
// the waypoint callback.
TEST_F(ScriptedPaths, MoveLaysTheStepsOfEveryPartOnOneTimeline) {
    auto data = TwoParts("Milk");
    auto sequence = Move(data);
    Run(3.0f);
    const float tolerance = 0.011f;
    EXPECT_NEAR(TimeOf("start 0"), 0.05f, tolerance);
    EXPECT_NEAR(TimeOf("stop"), 0.05f, tolerance);
    EXPECT_NEAR(TimeOf("pour"), 0.30f, tolerance);  // 0.05 pause + 0.1 approach + 0.15 tilt
    EXPECT_NEAR(TimeOf("end 0"), 1.45f, tolerance);
    EXPECT_NEAR(TimeOf("start 1"), 1.50f, tolerance);
    EXPECT_NEAR(TimeOf("pour", 1), 1.75f, tolerance);  // same liquid: approach 0.1
    EXPECT_NEAR(TimeOf("end 1"), 2.40f, tolerance);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(ScriptedPaths, ADifferentLiquidIsApproachedMoreSlowly) {
    auto data = TwoParts("Coffee");
    Move(data);
    // The second part starts at 1.50 as before. The approach of 0.6 and the tilt of 0.15 put the
    // pour at 2.25, and everything after it also moves by half a second.
    Run(3.0f);
    EXPECT_NEAR(TimeOf("pour", 1), 2.25f, 0.011f);  // approach 0.1 + 0.5
    EXPECT_NEAR(TimeOf("end 1"), 2.90f, 0.011f);
}

TEST_F(ScriptedPaths, DrawSettingsComeWhileBuildingAndAgainAsEachPathStarts) {
    auto data = TwoParts("Coffee");
    Move(data);
    // Nothing has been run yet, so this single entry was written while Move was building the
    // sequence, and it is for the first part only.
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].first, "draw Milk Liquid");
    Run(3.0f);
    // Occurrence 1 skips the entry from building and finds the one made when the path starts,
    // together with the pour.
    EXPECT_NEAR(TimeOf("draw Milk Liquid", 1), 0.30f, 0.011f);
    EXPECT_NEAR(TimeOf("draw Coffee Stick"), 2.25f, 0.011f);
}

// The offset moves the first point from z 1 to 11, while y stays at the pitcher's own 2 and the
// scripted 7 is ignored. The runs add up to 0.20, 0.31, 1.40, 1.46 and 2.46 s, each chosen to fall
// inside or just after one step.
TEST_F(ScriptedPaths, ThePitcherFollowsThePointsAtItsOwnHeightAndTheSpoutTilts) {
    auto data = TwoParts("Milk");
    Move(data, Vector3(0, 0, 10));
    Run(0.20f);  // inside the tilt, after the approach
    ExpectNear(root->localPosition(), Vector3(1, 2, 11));
    Run(0.11f);  // tilt done, path started
    // Pouring lowers the spout by 1.1, from 5 to 3.9, with no rotation left; tilting back restores
    // the height and turns it to 10 degrees about x.
    ExpectNear(rotation->localPosition(), Vector3(0, 3.9f, 0));
    ExpectNear(rotation->localEulerAngles(), Vector3::zero);
    Run(1.09f);  // path done
    ExpectNear(root->localPosition(), Vector3(3, 2, 11));
    Run(0.06f);  // tilt back done
    ExpectNear(rotation->localPosition(), Vector3(0, 5, 0));
    EXPECT_NEAR(rotation->localEulerAngles().x, 10.0f, 1e-2f);
    Run(1.0f);
    ExpectNear(root->localPosition(), Vector3(-2, 2, 8));
}

TEST_F(ScriptedPaths, WaypointCallbacksGetThePartsPointsAndTheWaypointReached) {
    auto data = TwoParts("Milk");
    Move(data);
    Run(3.0f);
    ASSERT_FALSE(waypoints.empty());
    // The last call reports two points and waypoint 2, the end of the second part.
    EXPECT_EQ(waypoints.back(), (std::pair<int, int>{2, 2}));
    ASSERT_FALSE(delays.empty());
    EXPECT_FLOAT_EQ(delays.front(), 0.0f);
    // The delay is searched for instead of expected at a fixed place, so the test does not depend
    // on how many times the callback runs.
    EXPECT_NE(std::find(delays.begin(), delays.end(), 0.25f), delays.end());
}

TEST_F(ScriptedPaths, MoveGoesOnlyWhereTheCallerPlaysIt) {
    auto data = TwoParts("Milk");
    auto sequence = Move(data);
    // The sequence plays by itself once built, so the caller has to pause it to hold it back.
    sequence.Pause();
    Run(1.0f);
    EXPECT_EQ(journal.size(), 1u);  // only the draw settings handed over while building
    sequence.Play();
    // Just long enough to pass the opening pause of 0.05, after which the path start and then the
    // stop are noted.
    Run(0.06f);
    EXPECT_EQ(journal.back().first, "stop");
}

TEST_F(ScriptedPaths, APartWithoutWaypointsCannotBeBuilt) {
    // The first part is valid and the second is not, so the test shows that one bad part stops the
    // whole build.
    content.WriteAsset<AutoPitcherData>("Auto/Empty.json", R"({"pitcherPaths": [{"duration": 1, "trajectoryMovement": [
        {"point": {"x": 1}}]}, {"duration": 1}]})");
    auto data = Engine::Resources::Load<AutoPitcherData>("Auto/Empty");
    ASSERT_TRUE(data);
    try {
        Move(data);
        FAIL() << "no exception";
    } catch (const Core::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "[AutoPitcherData]: path 1 has no waypoints.");
    }
    // Neither a tween nor a draw setting is left behind, so the parts are checked before the first
    // one is built.
    EXPECT_EQ(Engine::TweenManager::ActiveCount(), 0);
    EXPECT_TRUE(journal.empty());
    EXPECT_THROW(data->TrajectoryMove(root, 1, Vector3::zero), Core::InvalidOperationException);
}

TEST_F(ScriptedPaths, AColourChangeWithoutThePitcherDataFailsBeforeAnythingIsBuilt) {
    auto data = TwoParts("Coffee");
    // Cleared after the script is loaded. Going from Milk to Coffee needs the colour delay from
    // this data, so Move has to fail.
    Data::SetPitchers({});
    EXPECT_THROW(Move(data), Core::NullReferenceException);
    EXPECT_EQ(Engine::TweenManager::ActiveCount(), 0);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ScriptedPaths, TrajectoryMoveStartsOnTheFirstPointAndEasesAsAsked) {
    content.WriteAsset<AutoPitcherData>("Auto/Stick.json",
                                        R"({"pitcherPaths": [{"duration": 1, "ease": 5, "trajectoryMovement": [
        {"point": {"x": 0, "y": 0, "z": 0}}, {"point": {"x": 4, "y": 0, "z": 0}}]}]})");
    auto data = Engine::Resources::Load<AutoPitcherData>("Auto/Stick");
    root->SetLocalPosition(Vector3(9, 9, 9));

    auto own = data->TrajectoryMove(root, 0, Vector3(1, 0, 1));
    // No frame has run, so the jump to the first point happens in the call itself. Here y comes
    // from the script, unlike in Move, and falls from 9 to 0.
    ExpectNear(root->localPosition(), Vector3(1, 0, 1));
    Run(0.5f);
    // Half the time squared is 0.25, so the pitcher has gone 1 of 4 units from its offset start at
    // x 1.
    ExpectNear(root->localPosition(), Vector3(2, 0, 1));  // in-quad: a quarter of the way at half time
    Run(0.5f);
    ExpectNear(root->localPosition(), Vector3(5, 0, 1));
    // Ends the first movement before another one takes over the same transform.
    own.Kill();

    // The ease passed in replaces the script's own, so half the time now covers half the way, 2 of
    // 4 units.
    data->TrajectoryMove(root, 0, Vector3::zero, Engine::Ease::Linear);
    Run(0.5f);
    ExpectNear(root->localPosition(), Vector3(2, 0, 0));
}

// An index outside the parts gives an inactive tween and leaves the pitcher where it was, while a
// part that exists but has no waypoints throws.
TEST_F(ScriptedPaths, TrajectoryMoveOutsideThePartsGivesNone) {
    auto data = TwoParts("Milk");
    EXPECT_FALSE(data->TrajectoryMove(root, -1, Vector3::zero).IsActive());
    EXPECT_FALSE(data->TrajectoryMove(root, 2, Vector3::zero).IsActive());
    ExpectNear(root->localPosition(), Vector3(0, 2, 0));
}

}  // namespace
