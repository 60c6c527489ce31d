// Path geometry and path tweens: even speed, waypoint arrivals, closing, locked axes and look-ahead.
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/tween/TweenPath.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace {

using namespace Engine;
using TweenTest::TweenFixture;

// The tolerance can be widened for sampled curves, where the error is larger than plain rounding.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(TweenPath, LinearPathIsWalkedAtAnEvenSpeed) {
    // Segments of length 1 and 3.
    TweenPath path({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(1, 0, 3)});
    EXPECT_FLOAT_EQ(path.Length(), 4.0f);
    // Fractions are of length, not of waypoints. A quarter of 4 is distance 1, the corner; a half
    // is distance 2, one unit into the second segment. Sharing time equally between segments would
    // put the half at the corner.
    ExpectNear(path.PointAt(0.25f), Vector3(1, 0, 0));
    ExpectNear(path.PointAt(0.5f), Vector3(1, 0, 1));
    ExpectNear(path.PointAt(2.0f), Vector3(1, 0, 3));  // clamped on an open path
    EXPECT_FLOAT_EQ(path.WaypointPercentage(1), 0.25f);
    EXPECT_FLOAT_EQ(path.WaypointPercentage(2), 1.0f);
    EXPECT_EQ(path.WaypointIndexAt(0.2f), 0);
    // The index is that of the last waypoint reached, and standing exactly on one counts as having
    // reached it.
    EXPECT_EQ(path.WaypointIndexAt(0.25f), 1);
    EXPECT_EQ(path.WaypointIndexAt(1.0f), 2);
}

TEST(TweenPath, CatmullRomPassesThroughEveryWaypoint) {
    std::vector<Vector3> points = {Vector3(0, 0, 0), Vector3(2, 0, 1), Vector3(4, 0, 0), Vector3(6, 0, 2)};
    TweenPath path(points, PathType::CatmullRom, 20);
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        ExpectNear(path.PointAt(path.WaypointPercentage(i)), points[i], 1e-3f);
    }
    EXPECT_GT(path.Length(), TweenPath(points).Length());  // the curve bends, so it is longer than the lines
}

TEST(TweenPath, ClosedPathReturnsToItsStart) {
    TweenPath path({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(1, 0, 1), Vector3(0, 0, 1)}, PathType::Linear, 10,
                   true);
    EXPECT_FLOAT_EQ(path.Length(), 4.0f);
    // 0.875 of 4 is distance 3.5, half way along the segment that closes the path from (0, 0, 1)
    // to the start.
    ExpectNear(path.PointAt(0.875f), Vector3(0, 0, 0.5f));
    ExpectNear(path.PointAt(1.25f), Vector3(1, 0, 0));  // wraps round
    // The return to the start has an index of its own, one past the last of the four waypoints.
    EXPECT_EQ(path.WaypointIndexAt(1.0f), 4);
}

TEST(TweenPath, DegeneratePaths) {
    EXPECT_EQ(TweenPath().Length(), 0.0f);
    ExpectNear(TweenPath().PointAt(0.5f), Vector3::zero);
    TweenPath single({Vector3(1, 2, 3)});
    ExpectNear(single.PointAt(0.7f), Vector3(1, 2, 3));
    // The two waypoints coincide, so the path has no length to share out. Sampling must still give
    // the point itself and not a division by zero.
    TweenPath still({Vector3(1, 1, 1), Vector3(1, 1, 1)}, PathType::CatmullRom);
    ExpectNear(still.PointAt(0.5f), Vector3(1, 1, 1));
    // Both waypoints lie at distance zero, so the last one has already been reached at the very
    // start.
    EXPECT_EQ(still.WaypointIndexAt(0.0f), 1);
}

class PathTweenBehaviour : public TweenFixture {
protected:
    // The tween reads and writes the fixture's position through the captured pointer. A test
    // therefore sets its start by assigning position before the first step.
    PathTween Along(std::vector<Vector3> waypoints, float duration) {
        return Tween::Path([this] { return position; }, [this](Vector3 v) { position = v; }, std::move(waypoints),
                           duration)
            .SetEase(Ease::Linear);
    }
    // Tests that do not set it count on it starting at the origin, as the closed path does when it
    // checks its return.
    Vector3 position;
    std::vector<int> arrivals;
};

TEST_F(PathTweenBehaviour, ThePositionAtTheStartIsWaypointZeroAndEachArrivalIsReported) {
    // From here the segments measure 1, 1 and 2, so four seconds make one unit per second and the
    // elapsed time reads directly as distance.
    position = Vector3(-1, 0, 0);
    auto tween =
        Along({Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(0, 0, 3)}, 4.0f).OnWaypointChange([this](int index) {
            arrivals.push_back(index);
        });
    Step(0.5f);
    EXPECT_EQ(arrivals, std::vector<int>{0});
    ExpectNear(position, Vector3(-0.5f, 0, 0));
    Step(0.5f);
    EXPECT_EQ(arrivals, (std::vector<int>{0, 1}));
    Step(3.0f);  // one frame passes two waypoints: both are reported, in order
    EXPECT_EQ(arrivals, (std::vector<int>{0, 1, 2, 3}));
    ExpectNear(position, Vector3(0, 0, 3));
    EXPECT_EQ(tween.IsActive(), false);
}

TEST_F(PathTweenBehaviour, AFirstWaypointAtTheStartArrivesTogetherWithIt) {
    position = Vector3(2, 0, 2);
    Along({Vector3(2, 0, 2), Vector3(4, 0, 2)}, 1.0f).OnWaypointChange([this](int index) {
        arrivals.push_back(index);
    });
    // The first segment has no length, so even a short step passes both its ends and reports 0 and
    // 1 together.
    Step(0.1f);
    EXPECT_EQ(arrivals, (std::vector<int>{0, 1}));
}

TEST_F(PathTweenBehaviour, RestartLoopsReportTheWaypointsAgain) {
    Along({Vector3(1, 0, 0)}, 1.0f).SetLoops(2).OnWaypointChange([this](int index) { arrivals.push_back(index); });
    // Four steps of half a second make two passes of one second, and each pass has to report its
    // start and its end afresh.
    Step(0.5f, 4);
    EXPECT_EQ(arrivals, (std::vector<int>{0, 1, 0, 1}));
}

TEST_F(PathTweenBehaviour, ClosedPathReportsItsReturnAsTheLastIndex) {
    Along({Vector3(1, 0, 0), Vector3(1, 0, 1)}, 1.0f).SetOptions(true).OnWaypointChange([this](int index) {
        arrivals.push_back(index);
    });
    // The sides measure 1, 1 and about 1.41. Half of that is about 1.71, past waypoint 1 at
    // distance 1 but short of waypoint 2 at distance 2.
    Step(0.5f);
    EXPECT_EQ(arrivals, (std::vector<int>{0, 1}));
    Step(0.5f);
    EXPECT_EQ(arrivals, (std::vector<int>{0, 1, 2, 3}));
    ExpectNear(position, Vector3(0, 0, 0));
}

TEST_F(PathTweenBehaviour, LockedAxesKeepTheirStartValue) {
    position = Vector3(0, 5, 0);
    // The waypoints ask for y 0 and y 9, and both are ignored in favour of the 5 the tween started
    // from.
    Along({Vector3(2, 0, 0), Vector3(2, 9, 2)}, 1.0f).SetOptions(false, AxisConstraint::Y);
    Step(1.0f);
    ExpectNear(position, Vector3(2, 5, 2));
}

TEST_F(PathTweenBehaviour, LookAheadTurnsAlongTheDirectionOfTravel) {
    Quaternion rotation;
    Along({Vector3(0, 0, 2), Vector3(2, 0, 2)}, 2.0f).SetLookAt(0.01f, [&](Quaternion q) { rotation = q; });
    // The path is 4 long and takes 2 seconds. This step reaches distance 1 on the leg along z, and
    // the next reaches distance 3 on the leg along x.
    Step(0.5f);
    ExpectNear(rotation * Vector3::forward, Vector3::forward);
    Step(1.0f);
    ExpectNear(rotation * Vector3::forward, Vector3::right);
    Step(0.5f);  // at the very end it keeps looking along the last stretch
    ExpectNear(rotation * Vector3::forward, Vector3::right);
}

TEST_F(PathTweenBehaviour, ThePathIsKnownOnceTheTweenStarts) {
    position = Vector3(0, 0, -1);
    auto tween = Along({Vector3(0, 0, 1)}, 1.0f).SetAutoKill(false);
    // Waypoint zero is the position read when the tween starts, so before the first step the path
    // cannot be built and is still empty.
    EXPECT_EQ(tween.Path().WaypointCount(), 0);
    Step(0.25f);
    // The one waypoint given plus the start at z -1, which makes a length of 2.
    EXPECT_EQ(tween.Path().WaypointCount(), 2);
    EXPECT_FLOAT_EQ(tween.Path().Length(), 2.0f);
}

}  // namespace
