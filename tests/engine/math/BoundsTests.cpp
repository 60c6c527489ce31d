/*
 * Checks boxes, rays and planes with small coordinates that can be worked out by hand. A box is
 * kept as a centre and half sizes, with its corners derived from them. Rays carry a unit
 * direction, so the distances that the box and plane queries report are real lengths along the
 * ray. Those queries answer twice, by their result and by a distance passed by reference, and both
 * are checked.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"

using Engine::Bounds;
using Engine::Plane;
using Engine::Ray;
using Engine::Vector3;

TEST(Bounds, CentreSizeAndCorners) {
    // The second argument is the full size, so the extents are half of it, and min is (1, 2, 3) -
    // (1, 2, 3).
    Bounds b(Vector3(1, 2, 3), Vector3(2, 4, 6));
    EXPECT_TRUE(b.extents == Vector3(1, 2, 3));
    EXPECT_TRUE(b.size() == Vector3(2, 4, 6));
    EXPECT_TRUE(b.min() == Vector3(0, 0, 0));
    EXPECT_TRUE(b.max() == Vector3(2, 4, 6));
    b.SetMinMax(Vector3(-1, -1, -1), Vector3(3, 1, 1));
    EXPECT_TRUE(b.center == Vector3(1, 0, 0));
    EXPECT_TRUE(b.extents == Vector3(2, 1, 1));
}

TEST(Bounds, EncapsulateGrowsToTakeIn) {
    // A box without size still holds its centre, so the origin remains a corner as the box grows.
    Bounds b(Vector3::zero, Vector3::zero);
    b.Encapsulate(Vector3(2, 0, 0));
    b.Encapsulate(Vector3(0, -4, 1));
    EXPECT_TRUE(b.min() == Vector3(0, -4, 0));
    EXPECT_TRUE(b.max() == Vector3(2, 0, 1));
    // This box spans 9 to 11 in x and -1 to 1 in y and z, so x and y grow while z already reaches
    // 1.
    b.Encapsulate(Bounds(Vector3(10, 0, 0), Vector3(2, 2, 2)));
    EXPECT_TRUE(b.max() == Vector3(11, 1, 1));
    // Expand adds to the full size, so each face moves out by half of it: 11 becomes 12.
    b.Expand(2);
    EXPECT_TRUE(b.max() == Vector3(12, 2, 2));
}

TEST(Bounds, ContainsAndIntersectsIncludeEdges) {
    Bounds b(Vector3::zero, Vector3(2, 2, 2));
    EXPECT_TRUE(b.Contains(Vector3(1, 1, 1)));
    EXPECT_TRUE(b.Contains(Vector3(0, 0, 0)));
    EXPECT_FALSE(b.Contains(Vector3(1.01f, 0, 0)));
    // The second box spans 1 to 3 in x and touches at x = 1, which counts. At 2.1 it begins at 1.1
    // and misses.
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(2.1f, 0, 0), Vector3(2, 2, 2))));
    EXPECT_TRUE(b.ClosestPoint(Vector3(5, 0.5f, -3)) == Vector3(1, 0.5f, -1));
    // The nearest face is at x = 1, so the distance is 3 and its square 9.
    EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(4, 0, 0)), 9.0f);
}

TEST(Bounds, IntersectRayGivesTheEntryDistance) {
    Bounds b(Vector3(0, 0, 10), Vector3(2, 2, 2));
    float distance = -1;
    EXPECT_TRUE(b.IntersectRay(Ray(Vector3::zero, Vector3::forward), distance));
    // The near face lies at z = 10 - 1. The two misses below are a box behind the ray and a ray
    // passing beside it.
    EXPECT_FLOAT_EQ(distance, 9.0f);
    EXPECT_FALSE(b.IntersectRay(Ray(Vector3::zero, Vector3::back), distance));
    EXPECT_FALSE(b.IntersectRay(Ray(Vector3(5, 0, 0), Vector3::forward), distance));
    // A ray starting inside the box hits at once, with distance 0 rather than the way out.
    EXPECT_TRUE(b.IntersectRay(Ray(Vector3(0, 0, 10), Vector3::up), distance));
    EXPECT_EQ(distance, 0.0f);
}

TEST(Ray, DirectionIsNormalised) {
    Ray ray(Vector3(1, 0, 0), Vector3(0, 0, 5));
    EXPECT_TRUE(ray.direction == Vector3::forward);
    // With the direction cut to length 1, GetPoint(3) goes 3 units, not 15.
    EXPECT_TRUE(ray.GetPoint(3) == Vector3(1, 0, 3));
}

TEST(Plane, DistancesAndSides) {
    // Normal first, then a point on the plane. The normal is scaled to length 1, and distance is
    // minus its dot product with the point: -1 for a floor at height 1.
    Plane floor(Vector3(0, 2, 0), Vector3(0, 1, 0));
    EXPECT_TRUE(floor.normal == Vector3::up);
    EXPECT_FLOAT_EQ(floor.distance, -1.0f);
    EXPECT_FLOAT_EQ(floor.GetDistanceToPoint(Vector3(5, 4, 5)), 3.0f);
    EXPECT_FLOAT_EQ(floor.GetDistanceToPoint(Vector3(5, -1, 5)), -2.0f);
    EXPECT_TRUE(floor.GetSide(Vector3(0, 2, 0)));
    EXPECT_FALSE(floor.SameSide(Vector3(0, 2, 0), Vector3(0, 0, 0)));
    EXPECT_TRUE(floor.ClosestPointOnPlane(Vector3(3, 7, 4)) == Vector3(3, 1, 4));
    EXPECT_FLOAT_EQ(floor.flipped().GetDistanceToPoint(Vector3(5, 4, 5)), -3.0f);
    // The order of the corners decides the facing: x towards y gives +z, and swapping the last two
    // would turn the normal round.
    Plane threePoints(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0));
    EXPECT_TRUE(threePoints.normal == Vector3::forward);
}

TEST(Plane, RaycastReportsTheDistanceAlongTheRay) {
    Plane floor(Vector3::up, Vector3::zero);
    float enter = 0;
    EXPECT_TRUE(floor.Raycast(Ray(Vector3(0, 5, 0), Vector3::down), enter));
    EXPECT_FLOAT_EQ(enter, 5.0f);
    EXPECT_TRUE(floor.Raycast(Ray(Vector3(0, 3, 0), Vector3(0, -1, 1)), enter));
    // The slanted direction is normalised, so falling 3 units takes 3 * sqrt(2) along the ray.
    EXPECT_NEAR(enter, 3.0f * std::sqrt(2.0f), 1e-5f);
    // A plane behind the ray gives false, yet the distance is still written, as a negative number.
    // A parallel ray writes 0, so the result has to be read first.
    EXPECT_FALSE(floor.Raycast(Ray(Vector3(0, 5, 0), Vector3::up), enter));
    EXPECT_FLOAT_EQ(enter, -5.0f);
    EXPECT_FALSE(floor.Raycast(Ray(Vector3(0, 5, 0), Vector3::right), enter));
    EXPECT_EQ(enter, 0.0f);
}
