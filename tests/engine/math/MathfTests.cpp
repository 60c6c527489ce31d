/*
 * Checks the scalar helpers, mostly at the places where a simpler formula would give another
 * answer: ties, wrap-around points, the ends of the int range, zero, NaN and the smallest floats.
 * Most tests are tables of inputs and results worked out by hand, run by a loop that prints the
 * failing input. The smoothing tests instead call frame after frame, because the velocity they
 * pass by reference carries over from one call to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

using Engine::Mathf;

namespace {

// Walks to the next representable float a given number of times, so a boundary can be hit exactly
// at any magnitude.
float StepsAbove(float value, int steps) {
    for (int i = 0; i < steps; ++i) value = std::nextafter(value, Mathf::Infinity);
    return value;
}

}  // namespace

// This is the smallest float above zero, not the gap next to 1. Halving it gives 0, and the test
// needs a processor mode that keeps denormals.
TEST(Mathf, EpsilonIsTheDenormalMinimum) {
    EXPECT_EQ(Mathf::Epsilon, std::numeric_limits<float>::denorm_min());
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);
}

TEST(Mathf, ApproximatelyAtItsBoundary) {
    struct Case {
        float a, b;
        bool expected;
    };
    // Two limits are at work and the larger one wins: a millionth of the bigger magnitude, or
    // eight times this value. Near 1, 8 steps are 9.5e-7 and pass while 9 are 1.07e-6 and fail.
    // Near 1000000 the limit is about 1, so 0.875 passes and 1.125 does not.
    const float eps = Mathf::Epsilon;
    // At 1 the relative tolerance is about 1e-6, i.e. between 8 and 9 float steps (1 step = 1.19e-7).
    const Case cases[] = {
        {1.0f, 1.0f, true},
        {1.0f, StepsAbove(1.0f, 8), true},
        {1.0f, StepsAbove(1.0f, 9), false},
        {-1.0f, -StepsAbove(1.0f, 8), true},
        {-1.0f, 1.0f, false},
        // Large values: the tolerance grows with the larger magnitude.
        {1000000.0f, 1000000.875f, true},
        {1000000.0f, 1000001.125f, false},
        {1e30f, 1e30f * (1.0f + 9e-7f), true},
        {1e30f, 1e30f * (1.0f + 1.2e-6f), false},
        // Tiny values: the absolute floor is 8 denormal steps, strictly below.
        {0.0f, eps * 7.0f, true},
        {0.0f, eps * 8.0f, false},
        {0.0f, 1e-45f * 8.0f, false},
        {eps, eps * 8.0f, true},
        {eps, eps * 9.0f, false},
        {0.0f, -0.0f, true},
        {1e-6f, 1.000002e-6f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        // The limit uses the larger of the two magnitudes, so swapping the arguments must not
        // change the answer.
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << c.b << " vs " << c.a << " (swapped)";
    }
}

// Each comparison with NaN is false, so closeness has to be asked as "less than the limit". Asking
// for "not more than" by negation would let NaN through.
TEST(Mathf, ApproximatelyNeverHoldsForNaN) {
    float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Mathf::Approximately(nan, nan));
    EXPECT_FALSE(Mathf::Approximately(nan, 0.0f));
}

TEST(Mathf, RoundingSendsHalvesToEven) {
    struct Case {
        float input;
        int expected;
    };
    // 2.49999976 and 2.50000024 are the floats right beside 2.5, so only the exact tie goes to
    // even. 8388609 is 2^23 + 1, where floats have no room for a fraction: adding 0.5 and rounding
    // down would give 8388610.
    const Case cases[] = {
        {2.5f, 2}, {3.5f, 4},  {-2.5f, -2}, {-3.5f, -4},      {0.5f, 0},
        {1.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.49999976f, 2}, {2.50000024f, 3},
        {0.0f, 0}, {7.0f, 7},  {-7.2f, -7}, {-7.6f, -8},      {8388609.0f, 8388609},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.input), c.expected) << c.input;
        EXPECT_EQ(Mathf::Round(c.input), static_cast<float>(c.expected)) << c.input;
    }
}

TEST(Mathf, IntConversionsSaturateAndMapNaNToZero) {
    // 3e9 is beyond the largest int, 2147483647, and a plain cast of it is undefined in C++. The
    // result stops at the nearest end of the range, and NaN becomes 0.
    EXPECT_EQ(Mathf::RoundToInt(3e9f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::FloorToInt(-3e9f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::CeilToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.0001f), 2);
}

TEST(Mathf, RepeatAndPingPongWrapIntoTheirRange) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // Repeat has the period length and stays at or above 0, so -10 becomes 350 where fmod would
    // leave -10. PingPong has twice that period and folds the second half back: 370 gives 720 -
    // 370 = 350. An exact multiple gives 0 for Repeat, not the length.
    const Case cases[] = {
        {370.0f, 360.0f, 10.0f, 350.0f}, {-10.0f, 360.0f, 350.0f, 10.0f}, {720.0f, 360.0f, 0.0f, 0.0f},
        {5.5f, 2.0f, 1.5f, 1.5f},        {3.0f, 2.0f, 1.0f, 1.0f},        {4.0f, 2.0f, 0.0f, 0.0f},
        {-0.5f, 2.0f, 1.5f, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat) << c.t << " / " << c.length;
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong) << c.t << " / " << c.length;
    }
}

TEST(Mathf, AnglesTakeTheShorterWay) {
    struct Case {
        float current, target, delta;
    };
    // The result lies above -180 and up to 180 inclusive, so half a turn is +180 whichever way it
    // is written. 181 is shorter backwards, at -179.
    const Case cases[] = {
        {10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f},  {0.0f, 180.0f, 180.0f}, {0.0f, -180.0f, 180.0f},
        {0.0f, 540.0f, 180.0f},  {0.0f, 181.0f, -179.0f}, {720.0f, 45.0f, 45.0f}, {315.0f, 275.0f, -40.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta) << c.current << " -> " << c.target;
    }
    // The angle is not wrapped afterwards: 350 plus half of 20 is 360, not 0. Likewise 270 is
    // approached from 0 as -90.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.0f, 350.0f, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(0.0f, 270.0f, 1.0f), -90.0f);
    // The pitcher's tilt: from the resting 315 down to the pouring 275 degrees, t clamped.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(315.0f, 275.0f, 0.5f), 295.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(315.0f, 275.0f, 2.0f), 275.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // The step of 30 is more than the 20 degrees left, so it ends on the target as given, 10 and
    // not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(Mathf, InterpolationHelpers) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // Equal ends leave no range to divide by, and the answer is 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // 10 * (3 * 0.25^2 - 2 * 0.25^3) = 1.5625.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // Only 1 unit is left, so the step of 3 stops at the target.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
}

TEST(Mathf, SignCountsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero and so counts as positive too.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_EQ(Mathf::Sign(2.0f), 1.0f);
}

TEST(Mathf, ClampAndListMinMax) {
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Min({3.0f, -2.0f, 7.0f}), -2.0f);
    EXPECT_EQ(Mathf::Max({3, -2, 7}), 7);
    // An empty list gives 0. Bare braces would not say which element type is meant, so it is
    // spelled out.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
}

TEST(Mathf, SmoothDampApproachesWithoutOvershoot) {
    float value = 0.0f, velocity = 0.0f, previous = 0.0f;
    for (int frame = 0; frame < 240; ++frame) {
        // The velocity is read and updated by each call, so it must live outside the loop. 240
        // frames are 4 seconds, over thirteen times the smoothing time of 0.3.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        // Fatal, so the test stops at the first frame that moves back, and the next line at the
        // first that overshoots.
        ASSERT_GE(value, previous);
        ASSERT_LE(value, 10.0f);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 0.01f);
}

TEST(Mathf, SmoothDampHonoursTheSpeedLimit) {
    float value = 0.0f, velocity = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        // The short smoothing time would carry the value most of the way to 100 within the second;
        // the limit of 5 holds it back.
        value = Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, 5.0f, 1.0f / 60.0f);
    }
    // One second at no more than 5 units per second.
    EXPECT_LE(value, 5.0f + 1e-3f);
    // The lower bound shows that the value moves near the limit instead of hardly at all.
    EXPECT_GT(value, 4.0f);
}

TEST(Mathf, PowersOfTwo) {
    struct Case {
        int value, next, closest;
        bool isPower;
    };
    // A value halfway between two powers goes down, 3 to 2 and 6 to 4, while 7 goes up to 8. Zero
    // and negatives give 0. Above 2^30 the next power would be 2^31, which does not fit an int, so
    // the result is 0.
    const Case cases[] = {
        {0, 0, 0, false},
        {1, 1, 1, true},
        {2, 2, 2, true},
        {3, 4, 2, false},
        {5, 8, 4, false},
        {6, 8, 4, false},
        {7, 8, 8, false},
        {1024, 1024, 1024, true},
        {1025, 2048, 1024, false},
        {-4, 0, 0, false},
        {(1 << 30) + 1, 0, 1 << 30, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
    }
}

TEST(Mathf, GammaAndLinearAreInverse) {
    for (float v : {0.0f, 0.01f, 0.2f, 0.5f, 0.9f, 1.0f}) {
        EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(v)), v, 1e-5f) << v;
    }
    // The round trip alone would also pass if both directions did nothing, so one converted value
    // is pinned.
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.2140411f, 1e-5f);
}
