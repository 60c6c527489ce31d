/*
 * Covers a rectangle stored as a corner plus a size, where the size may be negative. The tests
 * derive edges from it, change edges, and query points and overlaps. Minimum edges belong to the
 * rectangle and maximum edges do not, and inverted rectangles count only on request.
 */
#include <gtest/gtest.h>

#include "engine/math/Rect.h"

using Engine::Rect;
using Engine::Vector2;

TEST(Rect, EdgesCentreAndSize) {
    Rect r(1, 2, 4, 6);
    EXPECT_EQ(r.xMin(), 1.0f);
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.yMin(), 2.0f);
    EXPECT_EQ(r.yMax(), 8.0f);
    EXPECT_TRUE(r.center() == Vector2(3, 5));
    EXPECT_TRUE(r.size() == Vector2(4, 6));
    EXPECT_TRUE(r.min() == Vector2(1, 2));
    EXPECT_TRUE(r.max() == Vector2(5, 8));
    // MinMaxRect takes edges, so 5 and 8 are the far edges here, not a size.
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 8), r);
}

TEST(Rect, EdgeSettersKeepTheOppositeEdge) {
    Rect r(1, 2, 4, 6);
    r.SetXMin(0);
    // The right edge stays at 5, so the width grows from 4 to 5.
    EXPECT_EQ(r, Rect(0, 2, 5, 6));
    r.SetYMax(10);
    EXPECT_EQ(r, Rect(0, 2, 5, 8));
    r.SetCenter(Vector2(0, 0));
    // Moving the centre keeps the size: -5 / 2 and -8 / 2 give the corner.
    EXPECT_EQ(r, Rect(-2.5f, -4, 5, 8));
}

TEST(Rect, ContainsIncludesMinimumEdgesOnly) {
    Rect r(0, 0, 10, 5);
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{0, 0}, true},  {{5, 2}, true},        {{9.999f, 4.999f}, true}, {{10, 2}, false},
        {{5, 5}, false}, {{-0.001f, 2}, false}, {{5, -1}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
}

TEST(Rect, InvertedRectContainsOnlyWhenAllowed) {
    Rect inverted(10, 5, -10, -5);
    // Here xMin is 10 and xMax is 0, so no x can lie between them until the edges are swapped.
    EXPECT_FALSE(inverted.Contains(Engine::Vector3(5, 2, 0), false));
    EXPECT_TRUE(inverted.Contains(Engine::Vector3(5, 2, 0), true));
}

TEST(Rect, OverlapsNeedsSharedArea) {
    Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Overlaps(Rect(5, 5, 10, 10)));
    EXPECT_TRUE(r.Overlaps(Rect(2, 2, 1, 1)));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));  // touching edges only
    EXPECT_FALSE(r.Overlaps(Rect(0, -5, 10, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(20, 20, 1, 1)));
    EXPECT_FALSE(r.Overlaps(Rect(15, 15, -10, -10)));
    // Once inverted sizes are allowed, this one covers 5 to 15 on both axes and shares 5 to 10
    // with r.
    EXPECT_TRUE(r.Overlaps(Rect(15, 15, -10, -10), true));
}

TEST(Rect, NormalizedCoordinates) {
    Rect r(10, 20, 100, 50);
    EXPECT_TRUE(Rect::NormalizedToPoint(r, Vector2(0.5f, 1)) == Vector2(60, 70));
    EXPECT_TRUE(Rect::PointToNormalized(r, Vector2(35, 30)) == Vector2(0.25f, 0.2f));
    // Results are clamped to 0..1: (500 - 10) / 100 = 4.9 becomes 1 and (-30 - 20) / 50 = -1
    // becomes 0.
    EXPECT_TRUE(Rect::PointToNormalized(r, Vector2(500, -30)) == Vector2(1, 0));
}
