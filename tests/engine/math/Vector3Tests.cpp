/*
 * Checks the float vectors with two, three and four components, mostly the three-component one.
 * Beyond plain arithmetic it fixes the choices callers depend on: a tolerant ==, a length below
 * which normalizing gives zero, left-handed axes, angles in degrees, and clamped against unclamped
 * interpolation. Results that go through roots or trigonometry are compared with a tolerance,
 * while ExactlyEqual is used where the tolerance of == would hide a difference.
 */
#include <gtest/gtest.h>

#include "core/errors/Exception.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(Vector3, EqualityToleratesSquaredDistanceBelowOneE10) {
    // (9e-6)^2 is 8.1e-11 and lies under the limit of 1e-10; (1.1e-5)^2 is 1.21e-10 and lies over
    // it.
    EXPECT_TRUE(Vector3(0, 0, 0) == Vector3(9e-6f, 0, 0));
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3 + 5e-6f));
    EXPECT_FALSE(Vector3(0, 0, 0) == Vector3(1.1e-5f, 0, 0));
    // Spread over axes the squared distances add up: 3 * (6e-6)^2 = 1.08e-10.
    EXPECT_FALSE(Vector3(0, 0, 0) == Vector3(6e-6f, 6e-6f, 6e-6f));
    EXPECT_TRUE(Vector3(0, 0, 0) != Vector3(0, 1, 0));
    EXPECT_FALSE(Engine::ExactlyEqual(Vector3(0, 0, 0), Vector3(9e-6f, 0, 0)));
}

TEST(Vector3, NormalizedIsZeroAtOrBelowOneE5) {
    // The squared length is compared with exactly zero, since a tolerant == could accept tiny
    // leftover components.
    EXPECT_EQ(Vector3(0, 1e-5f, 0).normalized().sqrMagnitude(), 0.0f);
    EXPECT_EQ(Vector3::zero.normalized().sqrMagnitude(), 0.0f);
    ExpectNear(Vector3(0, 1.2e-5f, 0).normalized(), Vector3::up);
    ExpectNear(Vector3(3, 0, 4).normalized(), Vector3(0.6f, 0, 0.8f));
    Vector3 v(0, 0, -7);
    v.Normalize();
    ExpectNear(v, Vector3::back);
}

TEST(Vector3, LeftHandedAxesAndCross) {
    // With forward as positive z the usual cross product formula gives right x up = forward.
    // Swapping the operands flips the sign.
    ExpectNear(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    ExpectNear(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    ExpectNear(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
    // 4 - 10 + 18 = 12. Whole numbers this small are exact in float, so no tolerance is needed.
    EXPECT_EQ(Vector3::Dot(Vector3(1, 2, 3), Vector3(4, -5, 6)), 12.0f);
    EXPECT_EQ(Vector3(2, 3, 6).magnitude(), 7.0f);
    EXPECT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(3, 4, 7)), 7.0f);
}

TEST(Vector3, AnglesInDegrees) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::up, Vector3::right), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::up, Vector3::down), 180.0f);
    EXPECT_NEAR(Vector3::Angle(Vector3(1, 0, 0), Vector3(1, 1, 0)), 45.0f, 1e-4f);
    // A zero vector has no direction, and the agreed answer is 0, not NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0.0f);
    // The sign follows the third argument: forward to right about up is positive, matching a
    // positive turn about up in the quaternion tests.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f);
}

TEST(Vector3, InterpolationAndMovement) {
    ExpectNear(Vector3::Lerp(Vector3::zero, Vector3(2, 4, 6), 0.5f), Vector3(1, 2, 3));
    ExpectNear(Vector3::Lerp(Vector3::zero, Vector3(2, 4, 6), 3.0f), Vector3(2, 4, 6));
    ExpectNear(Vector3::LerpUnclamped(Vector3::zero, Vector3(2, 4, 6), -1.0f), Vector3(-2, -4, -6));
    // The last argument is a distance, not a fraction: 3 of the 10 units are covered. In the next
    // case just 1 unit remains, so the move stops at the target.
    ExpectNear(Vector3::MoveTowards(Vector3::zero, Vector3(10, 0, 0), 3.0f), Vector3(3, 0, 0));
    ExpectNear(Vector3::MoveTowards(Vector3::zero, Vector3(1, 0, 0), 3.0f), Vector3(1, 0, 0));
    // A length of 10 is cut to 5 by halving each component; shorter vectors pass unchanged.
    ExpectNear(Vector3::ClampMagnitude(Vector3(0, 6, 8), 5.0f), Vector3(0, 3, 4));
    ExpectNear(Vector3::ClampMagnitude(Vector3(0, 1, 0), 5.0f), Vector3(0, 1, 0));
}

TEST(Vector3, SlerpTurnsAboutTheOriginAndBlendsLengths) {
    // Halfway from 2 along x to 4 along z: 45 degrees round, length 3.
    Vector3 mid = Vector3::Slerp(Vector3(2, 0, 0), Vector3(0, 0, 4), 0.5f);
    EXPECT_NEAR(mid.magnitude(), 3.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(mid, Vector3::right), 45.0f, 1e-3f);
    EXPECT_NEAR(mid.y, 0.0f, 1e-6f);
    // t is clamped, so 2 gives the end vector.
    ExpectNear(Vector3::Slerp(Vector3(2, 0, 0), Vector3(0, 0, 4), 2.0f), Vector3(0, 0, 4));
    // Opposite vectors still pass through a perpendicular halfway.
    Vector3 half = Vector3::Slerp(Vector3::right, Vector3::left, 0.5f);
    // A straight blend of these two would pass through zero. Many perpendicular directions are
    // equally valid, so only the length and the right angle are checked.
    EXPECT_NEAR(half.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(half, Vector3::right), 0.0f, 1e-5f);
}

TEST(Vector3, ProjectionsAndReflection) {
    // The length of the axis cancels out: the dot product 8 over the squared length 4 gives 2, and
    // 2 * (0, 2, 0) = (0, 4, 0).
    ExpectNear(Vector3::Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0));
    // A zero axis would divide by zero, so the result is defined as zero.
    ExpectNear(Vector3::Project(Vector3(3, 4, 5), Vector3::zero), Vector3::zero);
    ExpectNear(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3::up), Vector3(3, 0, 5));
    // v - 2 * dot * n with dot = -1 adds (0, 2, 0), which flips just the part along the normal.
    ExpectNear(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0));
    ExpectNear(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
    ExpectNear(Vector3::Min(Vector3(1, 5, 3), Vector3(2, 4, 6)), Vector3(1, 4, 3));
    ExpectNear(Vector3::Max(Vector3(1, 5, 3), Vector3(2, 4, 6)), Vector3(2, 5, 6));
}

TEST(Vector3, IndexOperator) {
    Vector3 v(1, 2, 3);
    // The operator returns a reference, so writing through it changes the component itself.
    v[1] = 7;
    EXPECT_EQ(v.y, 7.0f);
    EXPECT_EQ(v[2], 3.0f);
    EXPECT_THROW(v[3], Core::IndexOutOfRangeException);
    EXPECT_THROW(v[-1], Core::IndexOutOfRangeException);
}

TEST(Vector3, ConvertsToAndFromVector2AndVector4) {
    // Initializing with = compiles only while the conversions are implicit. Added components
    // become 0 and surplus ones are dropped.
    Vector3 fromTwo = Vector2(1, 2);
    EXPECT_TRUE(Engine::ExactlyEqual(fromTwo, Vector3(1, 2, 0)));
    Vector2 fromThree = Vector3(1, 2, 3);
    EXPECT_TRUE(Engine::ExactlyEqual(fromThree, Vector2(1, 2)));
    Vector4 four = Vector3(1, 2, 3);
    EXPECT_TRUE(Engine::ExactlyEqual(four, Vector4(1, 2, 3, 0)));
    // w is discarded, not divided by, so this is no perspective division.
    Vector3 back = Vector4(4, 5, 6, 7);
    EXPECT_TRUE(Engine::ExactlyEqual(back, Vector3(4, 5, 6)));
}

TEST(Vector3, OrthoNormalizeMakesAnOrthonormalPair) {
    Vector3 normal(0, 3, 0), tangent(1, 1, 0);
    // Both arguments are changed in place. The normal keeps its direction and is scaled to length
    // 1; the tangent then loses its part along the normal, (1, 1, 0) to (1, 0, 0).
    Vector3::OrthoNormalize(normal, tangent);
    ExpectNear(normal, Vector3::up);
    ExpectNear(tangent, Vector3::right);
}

TEST(Vector3, SmoothDampReachesTheTargetWithoutPassingIt) {
    Vector3 value = Vector3::zero, velocity = Vector3::zero, target(3, 0, 4);
    for (int frame = 0; frame < 300; ++frame) {
        // The velocity must be carried from one frame to the next, since each step reads and
        // updates it. 300 frames of 1/60 s make 5 seconds, 25 times the smoothing time, and the
        // infinite limit leaves the speed uncapped.
        value = Vector3::SmoothDamp(value, target, velocity, 0.2f, Engine::Mathf::Infinity, 1.0f / 60.0f);
        // The dot product is negative while the value is short of the target and turns positive
        // once it has passed.
        ASSERT_LE(Vector3::Dot(value - target, target), 1e-4f);
    }
    ExpectNear(value, target, 1e-3f);
}

TEST(Vector2, OperationsAndConventions) {
    EXPECT_TRUE(Vector2(0, 0) == Vector2(9e-6f, 0));
    EXPECT_FALSE(Vector2(0, 0) == Vector2(1.1e-5f, 0));
    // In two dimensions the anticlockwise turn from right to up is the positive one.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f);
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2(1, 0), Vector2(-1, 0)), 180.0f);
    EXPECT_EQ(Vector2(1e-5f, 0).normalized().sqrMagnitude(), 0.0f);
    // The product of two vectors is taken per component; it is not a dot product.
    EXPECT_TRUE(Engine::ExactlyEqual(Vector2(2, 3) * Vector2(4, 5), Vector2(8, 15)));
    EXPECT_TRUE(Engine::ExactlyEqual(Vector2::Perpendicular(Vector2(1, 0)), Vector2(0, 1)));
    EXPECT_TRUE(Vector2::MoveTowards(Vector2::zero, Vector2(0, 10), 4.0f) == Vector2(0, 4));
    EXPECT_TRUE(Vector2::Reflect(Vector2(1, -1), Vector2::up) == Vector2(1, 1));
    EXPECT_THROW(Vector2()[2], Core::IndexOutOfRangeException);
}

TEST(Vector4, OperationsAndConventions) {
    // w takes part in equality, and likewise in the dot product and length below.
    EXPECT_TRUE(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4 + 5e-6f));
    EXPECT_FLOAT_EQ(Vector4::Dot(Vector4(1, 2, 3, 4), Vector4(1, 1, 1, 1)), 10.0f);
    EXPECT_FLOAT_EQ(Vector4(1, 1, 1, 1).magnitude(), 2.0f);
    EXPECT_TRUE(Vector4::Lerp(Vector4::zero, Vector4::one, 0.5f) == Vector4(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_THROW(Vector4()[4], Core::IndexOutOfRangeException);
}
