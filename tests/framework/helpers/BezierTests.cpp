// Bezier points and sampled curves: sampling leaves the start out, degenerate cases fall back to simpler curves.
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Vector3.h"
#include "framework/helpers/Bezier.h"

namespace Bezier = Modules::General::Bezier;
using Engine::Vector3;

namespace {

// The size check comes first because the loop indexes both lists by the length of one. ASSERT_EQ
// leaves only this helper, so the calling test carries on after a mismatch.
void ExpectNear(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-5f) << i;
        EXPECT_NEAR(actual[i].z, expected[i].z, 1e-5f) << i;
    }
}

// Compares without the tolerance of ExpectNear. The tests use it where one curve function must
// give the very same floats as another, so a result that is only close fails.
bool SameFloats(const std::vector<Vector3>& a, const std::vector<Vector3>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!Engine::ExactlyEqual(a[i], b[i])) return false;
    }
    return true;
}

}  // namespace

TEST(Bezier, PointsAtTheEndsAndTheMiddle) {
    const Vector3 start(0, 0, 0), end(4, 0, 0), pivot(2, 2, 0), pivot2(4, 4, 0);
    EXPECT_TRUE(Engine::ExactlyEqual(Bezier::GetLinearPoint(start, end, 0.25f), Vector3(1, 0, 0)));
    // At 0.5 the weights of start, pivot and end are 0.25, 0.5 and 0.25, so x is 0.5 * 2 + 0.25 *
    // 4 = 2 and y is 0.5 * 2 = 1. The curve passes below the pivot, not through it.
    EXPECT_TRUE(Engine::ExactlyEqual(Bezier::GetQuadraticPoint(start, end, pivot, 0.5f), Vector3(2, 1, 0)));
    EXPECT_TRUE(Engine::ExactlyEqual(Bezier::GetQuadraticPoint(start, end, pivot, 1.0f), end));
    // 0.125 * 0 + 0.375 * (2, 2) + 0.375 * (4, 4) + 0.125 * (4, 0)
    EXPECT_TRUE(Engine::ExactlyEqual(Bezier::GetCubicPoint(start, end, pivot, pivot2, 0.5f), Vector3(2.75f, 2.25f, 0)));
    EXPECT_TRUE(Engine::ExactlyEqual(Bezier::GetCubicPoint(start, end, pivot, pivot2, 0.0f), start));
}

TEST(Bezier, LinearCurveLeavesTheStartOutAndEndsAtTheEnd) {
    // Sample i of n is taken at i / n with i counted from 1, so four samples lie at 0.25, 0.5,
    // 0.75 and 1. A caller who needs the start has to add it.
    ExpectNear(Bezier::GetLinearCurve({0, 0, 0}, {4, 0, 0}, 4), {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    // With one sample the only position is 1 / 1, which is the end itself.
    ExpectNear(Bezier::GetLinearCurve({1, 1, 1}, {3, 3, 3}, 1), {{3, 3, 3}});
}

TEST(Bezier, CurvesOfNoPointsAreEmpty) {
    // A negative count has to behave like zero; converted to an unsigned size it would ask for an
    // enormous list.
    for (int count : {0, -3}) {
        EXPECT_TRUE(Bezier::GetLinearCurve({}, {1, 0, 0}, count).empty());
        EXPECT_TRUE(Bezier::GetQuadraticCurve({}, {1, 0, 0}, Vector3(0, 1, 0), count).empty());
        // The type of the third argument picks the overload: a Vector3 is the pivot itself, a
        // float is the curviness from which a pivot is worked out.
        EXPECT_TRUE(Bezier::GetQuadraticCurve({}, {1, 0, 0}, 1.0f, count).empty());
        EXPECT_TRUE(Bezier::GetCubicCurve({}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, count).empty());
    }
}

TEST(Bezier, CurvinessZeroIsTheStraightLine) {
    const Vector3 start(0, 0, 0), end(2, 1, 0);
    // The comparison is exact, so a quadratic curve through the midpoint would not be enough if
    // its rounding differed from that of the linear curve.
    EXPECT_TRUE(SameFloats(Bezier::GetQuadraticCurve(start, end, 0.0f, 5), Bezier::GetLinearCurve(start, end, 5)));
}

TEST(Bezier, CurvinessPlacesThePivotBesideTheMidpoint) {
    const Vector3 start(0, 0, 0), end(2, 0, 0);
    // The chord has length 2 and midpoint (1, 0), and the pivot is moved sideways by curviness
    // times half the length. Curviness 1 gives an offset of 1 towards negative y, which is to the
    // right of the direction of travel; below, -0.5 gives 0.5 to the left.
    EXPECT_TRUE(SameFloats(Bezier::GetQuadraticCurve(start, end, 1.0f, 6),
                           Bezier::GetQuadraticCurve(start, end, Vector3(1, -1, 0), 6)));
    EXPECT_TRUE(SameFloats(Bezier::GetQuadraticCurve(start, end, -0.5f, 6),
                           Bezier::GetQuadraticCurve(start, end, Vector3(1, 0.5f, 0), 6)));
    // The pivot's z is 0 whatever the ends' z; the offset uses the 3D chord length.
    const Vector3 high(0, 0, 5), far(0, 4, 8);
    // The ends differ by (0, 4, 3), so the length is 5 and the offset 2.5. Seen in x and y the
    // chord runs along positive y, so its right side is positive x and the pivot is (2.5, 2, 0).
    const float offset = (high - far).magnitude() * 0.5f;
    EXPECT_TRUE(SameFloats(Bezier::GetQuadraticCurve(high, far, 1.0f, 3),
                           Bezier::GetQuadraticCurve(high, far, Vector3(offset, 2, 0), 3)));
}

TEST(Bezier, CubicCurveWithEqualPivotsIsTheQuadraticCurve) {
    const Vector3 start(0, 0, 0), end(3, 0, 0), pivot(1, 2, 0);
    // The pivots differ by 5e-6, which still counts as equal. The result must then match the
    // quadratic curve through the first pivot exactly, without a trace of the small difference.
    EXPECT_TRUE(SameFloats(Bezier::GetCubicCurve(start, end, pivot, pivot + Vector3(5e-6f, 0, 0), 4),
                           Bezier::GetQuadraticCurve(start, end, pivot, 4)));
    const Vector3 pivot2(2, 2, 0);
    const auto cubic = Bezier::GetCubicCurve(start, end, pivot, pivot2, 2);
    // Two samples fall at 0.5 and 1, so the list holds the cubic's middle point and then the end.
    ExpectNear(cubic, {Bezier::GetCubicPoint(start, end, pivot, pivot2, 0.5f), end});
}
