// The authored path component: its settings and the points its path is drawn through.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/tween/TweenPathComponent.h"

using namespace Engine;

namespace {

// Points on a curve come out of float arithmetic, so they are compared within 1e-4. Linear
// waypoints are passed on unchanged and the tests compare those exactly.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

TEST(TweenPathComponent, ALinearPathIsDrawnThroughItsWaypointsAndBackToTheFirstWhenClosed) {
    TestWorld world;
    auto path = GameObject::Create("Path")->AddComponent<TweenPathComponent>();
    // With no waypoints set there is nothing to draw, and the result is an empty list rather than
    // a lone point at the origin.
    EXPECT_TRUE(path->GetDrawPoints().empty());
    path->wps = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(1, 0, 1)};
    EXPECT_EQ(path->GetDrawPoints(), path->wps);
    path->isClosedPath = true;
    const auto closed = path->GetDrawPoints();
    // Three waypoints plus the first one repeated. It is an assert because back() on an empty
    // vector is undefined.
    ASSERT_EQ(closed.size(), 4u);
    EXPECT_EQ(closed.back(), Vector3(0, 0, 0));
    // Two sides of length 1 and the closing diagonal from (1, 0, 1) to the origin, which adds the
    // square root of 2.
    EXPECT_NEAR(path->Path().Length(), 2.0f + std::sqrt(2.0f), 1e-5f);
}

TEST(TweenPathComponent, ACurvedPathIsSampledAtItsResolutionAndEndsOnItsLastWaypoint) {
    TestWorld world;
    auto path = GameObject::Create("Path")->AddComponent<TweenPathComponent>();
    path->pathType = PathType::CatmullRom;
    // Counts samples for each segment, not for the whole path, so a path with more waypoints gives
    // more points.
    path->pathResolution = 4;
    path->wps = {Vector3(0, 0, 0), Vector3(1, 0, 1), Vector3(2, 0, 0)};
    const auto points = path->GetDrawPoints();
    ASSERT_EQ(points.size(), 9u);  // two segments of four samples, plus the start
    ExpectNear(points.front(), path->wps.front());
    ExpectNear(points.back(), path->wps.back());
    // Going from waypoint to fraction of the length and back to a point must land on the waypoint,
    // so the curve passes through it.
    ExpectNear(path->Path().PointAt(path->Path().WaypointPercentage(1)), Vector3(1, 0, 1));
}
