/*
 * Fixes the rotation conventions of the quaternion type: left-handed turns in degrees, Euler
 * angles applied z, then x, then y, and products whose right factor acts first. Most checks either
 * rotate a known axis and compare the vector, or compare two rotations by the angle between them,
 * because one turn can be written as two quaternions of opposite sign. The rest cover angle
 * ranges, interpolation and the inputs where an axis or a roll is undefined.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"

using Engine::Quaternion;
using Engine::Vector3;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Same turn within a thousandth of a degree (q and -q count as the same turn).
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    EXPECT_LT(Quaternion::Angle(actual, expected), 1e-3f)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w << ")";
}

// Goes the short way round the circle, so 359.9995 and 0 differ by 0.0005 and not by almost a full
// turn.
float AngleDifference(float a, float b) { return std::fabs(Engine::Mathf::DeltaAngle(a, b)); }

}  // namespace

TEST(Quaternion, DefaultIsIdentity) {
    Quaternion q;
    EXPECT_TRUE(Engine::ExactlyEqual(q, Quaternion::identity));
    ExpectNear(q * Vector3(1, 2, 3), Vector3(1, 2, 3));
}

TEST(Quaternion, RotatesVectorsLeftHanded) {
    struct Case {
        Quaternion rotation;
        Vector3 input, expected;
    };
    // The axis need not have unit length: a half turn about (0, 5, 0) just negates x and z. The
    // combined Euler cases tell the orders apart. With (90, 90, 0), x first takes forward to down
    // and y leaves it there, while y first would have ended at right.
    const Case cases[] = {
        {Quaternion::AngleAxis(90, Vector3::up), Vector3::forward, Vector3::right},
        {Quaternion::AngleAxis(90, Vector3::right), Vector3::forward, Vector3::down},
        {Quaternion::AngleAxis(90, Vector3::forward), Vector3::up, Vector3::left},
        {Quaternion::AngleAxis(-90, Vector3::up), Vector3::forward, Vector3::left},
        {Quaternion::AngleAxis(180, Vector3(0, 5, 0)), Vector3(1, 2, 3), Vector3(-1, 2, -3)},
        {Quaternion::Euler(0, 90, 0), Vector3::forward, Vector3::right},
        // z first, then x, then y.
        {Quaternion::Euler(90, 90, 0), Vector3::forward, Vector3::down},
        {Quaternion::Euler(0, 90, 90), Vector3::up, Vector3::forward},
        {Quaternion::Euler(90, 0, 90), Vector3::up, Vector3::left},
    };
    for (const Case& c : cases) ExpectNear(c.rotation * c.input, c.expected);
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    const Vector3 angles[] = {{30, 45, 60}, {-20, 170, 5}, {80, -60, 300}};
    for (Vector3 e : angles) {
        // Read from the right: the z turn reaches the vector first and the y turn last.
        Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up) * Quaternion::AngleAxis(e.x, Vector3::right) *
                              Quaternion::AngleAxis(e.z, Vector3::forward);
        ExpectSameRotation(Quaternion::Euler(e), composed);
    }
}

TEST(Quaternion, EulerAnglesRoundTripIntoZeroTo360) {
    struct Case {
        Vector3 input, expected;
    };
    // The x inputs stay strictly between -90 and 90, where the angles come back unchanged apart
    // from whole turns: -30 returns as 330, 370 as 10 and 720 as 0.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{10, 200, 350}, {10, 200, 350}},
        {{0, -90, 0}, {0, 270, 0}},
        {{89, 10, 20}, {89, 10, 20}},
        {{-89, 370, -10}, {271, 10, 350}},
        {{0, 0, 180}, {0, 0, 180}},
        {{45, 720, 0}, {45, 0, 0}},
    };
    for (const Case& c : cases) {
        Vector3 angles = Quaternion::Euler(c.input).eulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            // The range is tested exactly, zero included and 360 excluded. The closeness check
            // after it wraps, so on its own it would accept -30 in place of 330.
            EXPECT_GE(angles[axis], 0.0f);
            EXPECT_LT(angles[axis], 360.0f);
            EXPECT_LT(AngleDifference(angles[axis], c.expected[axis]), 1e-3f)
                << "axis " << axis << " of (" << c.input.x << ", " << c.input.y << ", " << c.input.z << ") gave "
                << angles[axis];
        }
    }
}

TEST(Quaternion, EulerAnglesAlwaysRebuildTheSameRotation) {
    // x beyond 90 is reported the other way round (180 - x with y and z turned by 180): same rotation, other angles.
    const Vector3 inputs[] = {{120, 30, 40}, {200, 10, 10}, {90, 30, 20}, {-90, 45, 0}, {33, 291, 177}};
    for (Vector3 input : inputs) {
        Quaternion q = Quaternion::Euler(input);
        // Rotations are compared here, not angles, since (120, 30, 40) may return as (60, 210,
        // 220). The inputs with x at 90 and -90 have no unique y and z at all.
        ExpectSameRotation(Quaternion::Euler(q.eulerAngles()), q);
    }
}

TEST(Quaternion, StraightUpOrDownPutsTheWholeTurnIntoY) {
    // With x at 90 the y and z turns share one axis and only their difference counts: 30 - 20 = 10
    // goes to y and z is reported as 0.
    Vector3 angles = Quaternion::Euler(90, 30, 20).eulerAngles();
    EXPECT_NEAR(angles.x, 90.0f, 1e-3f);
    EXPECT_NEAR(angles.y, 10.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 0.0f, 1e-3f);
}

TEST(Quaternion, LookRotation) {
    ExpectSameRotation(Quaternion::LookRotation(Vector3::forward), Quaternion::identity);
    ExpectSameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0));
    // The length of the direction has no influence, only where it points.
    ExpectSameRotation(Quaternion::LookRotation(Vector3(0, 0, -3)), Quaternion::Euler(0, 180, 0));
    Quaternion down = Quaternion::LookRotation(Vector3(0, -1, 1));
    // A rotation keeps lengths, so unit forward can match only the normalized direction. The next
    // check shows that tilting down adds no roll.
    ExpectNear(down * Vector3::forward, Vector3(0, -1, 1).normalized());
    ExpectNear(down * Vector3::right, Vector3::right);
    // The up hint decides the roll.
    Quaternion rolled = Quaternion::LookRotation(Vector3::forward, Vector3::right);
    ExpectNear(rolled * Vector3::up, Vector3::right);
    ExpectNear(rolled * Vector3::forward, Vector3::forward);
}

TEST(Quaternion, LookRotationDegenerateInputs) {
    // A zero direction names no facing, and the answer is identity instead of NaN components.
    ExpectSameRotation(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    // Forward parallel to up: still faces forward.
    ExpectNear(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up);
    // With the direction along the up hint the roll is undetermined, so just the facing is
    // asserted.
    ExpectNear(Quaternion::LookRotation(Vector3::down) * Vector3::forward, Vector3::down);
}

TEST(Quaternion, SlerpAndLerp) {
    Quaternion a = Quaternion::identity, b = Quaternion::AngleAxis(90, Vector3::up);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::AngleAxis(45, Vector3::up));
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::AngleAxis(22.5f, Vector3::up));
    // Slerp clamps t to 0..1, so 2 stops at b and -1 stays at a. The unclamped form carries on to
    // 180 degrees.
    ExpectSameRotation(Quaternion::Slerp(a, b, 2.0f), b);
    ExpectSameRotation(Quaternion::Slerp(a, b, -1.0f), a);
    ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::AngleAxis(180, Vector3::up));
    // Lerp matches Slerp here because t is 0.5, where symmetry puts both on the middle turn; at
    // other values of t they may differ.
    ExpectSameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::AngleAxis(45, Vector3::up));
    // The same turn given as -b still goes the short way.
    Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    // The dot product of a and negB is about -0.707. Without a sign flip the path would be the 270
    // degree way round, with its middle at -135 instead of 45.
    ExpectSameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::AngleAxis(45, Vector3::up));
    ExpectSameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::AngleAxis(45, Vector3::up));
    Quaternion s = Quaternion::Slerp(a, b, 0.3f);
    // The result must stay a unit quaternion, or rotating with it would also scale.
    EXPECT_NEAR(Quaternion::Dot(s, s), 1.0f, 1e-6f);
}

TEST(Quaternion, InverseAngleAndComposition) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::identity);
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::AngleAxis(60, Vector3::right)), 60.0f, 1e-3f);
    // Exactly zero is required, although rounding can leave the dot product of q with itself
    // slightly off 1.
    EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);
    Quaternion r = Quaternion::AngleAxis(90, Vector3::up), p = Quaternion::AngleAxis(90, Vector3::right);
    // (r * p) rotates by p first.
    ExpectNear((r * p) * Vector3::forward, r * (p * Vector3::forward));
    // p takes forward to down and r, turning about up, leaves it there. The opposite order would
    // end at right, so this catches swapped factors.
    ExpectNear((r * p) * Vector3::forward, Vector3::down);
}

TEST(Quaternion, FromToAndRotateTowards) {
    ExpectNear(Quaternion::FromToRotation(Vector3::forward, Vector3::up) * Vector3::forward, Vector3::up);
    ExpectNear(Quaternion::FromToRotation(Vector3(0, 0, 2), Vector3(3, 0, 0)) * Vector3::forward, Vector3::right);
    // Opposite vectors have a zero cross product and endless possible axes, so the test asks where
    // forward lands, not which axis was used.
    ExpectNear(Quaternion::FromToRotation(Vector3::forward, Vector3::back) * Vector3::forward, Vector3::back);
    ExpectSameRotation(Quaternion::FromToRotation(Vector3::up, Vector3::up), Quaternion::identity);
    Quaternion target = Quaternion::AngleAxis(90, Vector3::up);
    // The last argument is the largest step in degrees: 30 of the 90 are covered, while 120
    // exceeds what is left and stops at the target.
    ExpectSameRotation(Quaternion::RotateTowards(Quaternion::identity, target, 30),
                       Quaternion::AngleAxis(30, Vector3::up));
    ExpectSameRotation(Quaternion::RotateTowards(Quaternion::identity, target, 120), target);
}

TEST(Quaternion, ToAngleAxis) {
    float angle;
    Vector3 axis;
    Quaternion::AngleAxis(70, Vector3(0, 0, 2)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    // The axis comes back with unit length, although it was given with length 2.
    ExpectNear(axis, Vector3::forward);
    Quaternion::identity.ToAngleAxis(angle, axis);
    // No turn has no particular axis, so the axis is left unchecked.
    EXPECT_EQ(angle, 0.0f);
}

TEST(Quaternion, EqualityByDotProduct) {
    Quaternion q = Quaternion::AngleAxis(40, Vector3::up);
    // Equality needs a dot product very near 1. A difference of 0.01 degrees gives about 1 - 4e-9
    // and passes; 1 degree gives about 0.99996 and fails.
    EXPECT_TRUE(q == Quaternion::AngleAxis(40.01f, Vector3::up));
    EXPECT_FALSE(q == Quaternion::AngleAxis(41, Vector3::up));
    // The negated quaternion is the same turn, but its dot product is -1, so == reports a
    // difference. Comparing turns needs Angle.
    EXPECT_FALSE(q == Quaternion(-q.x, -q.y, -q.z, -q.w));
}
