// Every ease starts at 0, ends at 1 and passes through its formula's value in between.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace {

using Engine::Ease;
using Engine::Easing;

constexpr double kPi = 3.14159265358979323846;
// In the back curves kC3 is kC1 + 1 so that the cubic still lands on 1: InBack at t = 1 gives kC3
// - kC1 = 1.
constexpr double kC1 = 1.70158;
constexpr double kC2 = kC1 * 1.525;
constexpr double kC3 = kC1 + 1.0;

struct EaseCase {
    Ease ease;
    float t;
    double expected;
};

// Reference curve worked out in double, apart from the engine's own code. It is four parabolas
// chosen by t: 0.5 lies below 2 / 2.75 and gives 0.015625 + 0.75 = 0.765625, while 0.9 lies below
// 2.5 / 2.75 and gives 0.050625 + 0.9375 = 0.988125.
double OutBounce(double t) {
    const double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return n * (t - 1.5 / d) * (t - 1.5 / d) + 0.75;
    if (t < 2.5 / d) return n * (t - 2.25 / d) * (t - 2.25 / d) + 0.9375;
    return n * (t - 2.625 / d) * (t - 2.625 / d) + 0.984375;
}

// The in-out kinds are sampled at 0.25 because their first half is the in curve at double speed
// and half height: InOutQuad gives 0.5 * 0.5 / 2 = 0.125. At 0.5 the two halves meet, which would
// tell the kinds apart poorly.
const EaseCase kCases[] = {
    {Ease::Linear, 0.3f, 0.3},
    {Ease::InSine, 0.5f, 1 - std::cos(kPi / 4)},
    {Ease::OutSine, 0.5f, std::sin(kPi / 4)},
    {Ease::InOutSine, 0.25f, (1 - std::cos(kPi / 4)) / 2},
    {Ease::InQuad, 0.5f, 0.25},
    {Ease::OutQuad, 0.5f, 0.75},
    {Ease::InOutQuad, 0.25f, 0.125},
    {Ease::InOutQuad, 0.75f, 0.875},
    {Ease::InCubic, 0.5f, 0.125},
    {Ease::OutCubic, 0.5f, 0.875},
    {Ease::InOutCubic, 0.25f, 4 * 0.25 * 0.25 * 0.25},
    {Ease::InQuart, 0.5f, 0.0625},
    {Ease::OutQuart, 0.5f, 0.9375},
    {Ease::InOutQuart, 0.25f, 8 * std::pow(0.25, 4)},
    {Ease::InQuint, 0.5f, 0.03125},
    {Ease::OutQuint, 0.5f, 0.96875},
    {Ease::InOutQuint, 0.25f, 16 * std::pow(0.25, 5)},
    {Ease::InExpo, 0.5f, std::pow(2.0, -5.0)},
    {Ease::OutExpo, 0.5f, 1 - std::pow(2.0, -5.0)},
    {Ease::InOutExpo, 0.25f, std::pow(2.0, -5.0) / 2},
    {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75)},
    {Ease::OutCirc, 0.5f, std::sqrt(0.75)},
    {Ease::InOutCirc, 0.25f, (1 - std::sqrt(0.75)) / 2},
    {Ease::InElastic, 0.5f, -std::pow(2.0, -5.0) * std::sin((5 - 10.75) * 2 * kPi / 3)},
    {Ease::OutElastic, 0.5f, std::pow(2.0, -5.0) * std::sin((5 - 0.75) * 2 * kPi / 3) + 1},
    {Ease::InOutElastic, 0.25f, -(std::pow(2.0, -5.0) * std::sin((5 - 11.125) * 2 * kPi / 4.5)) / 2},
    {Ease::InBack, 0.5f, kC3 * 0.125 - kC1 * 0.25},
    {Ease::OutBack, 0.5f, 1 + kC3 * -0.125 + kC1 * 0.25},
    {Ease::InOutBack, 0.25f, (0.25 * ((kC2 + 1) * 0.5 - kC2)) / 2},
    {Ease::InBounce, 0.5f, 1 - OutBounce(0.5)},
    {Ease::OutBounce, 0.5f, OutBounce(0.5)},
    {Ease::OutBounce, 0.9f, OutBounce(0.9)},
    {Ease::InOutBounce, 0.25f, (1 - OutBounce(0.5)) / 2},
};

TEST(Easing, EveryKindStartsAtZeroAndEndsAtOne) {
    // Walks the raw enum numbers, so it relies on 1 to 31 being built-in kinds without a gap. The
    // number is printed on failure because the loop has no name to show.
    for (int value = 1; value <= 31; ++value) {
        Ease ease = static_cast<Ease>(value);
        EXPECT_NEAR(Easing::Evaluate(ease, 0.0f), 0.0f, 1e-6f) << value;
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f), 1.0f, 1e-6f) << value;
    }
}

TEST(Easing, InBetweenValuesFollowEachFormula) {
    for (const EaseCase& c : kCases) {
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5) << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST(Easing, ProgressOutsideZeroToOneIsClamped) {
    // OutBack overshoots, so a missing clamp would show clearly: its formula gives about 1.76 at t
    // = 1.5.
    EXPECT_EQ(Easing::Evaluate(Ease::OutBack, -0.5f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(Ease::OutBack, 1.5f), 1.0f);
    // NaN fails every ordered comparison, so a plain range check can let it through; it has to
    // count as the start.
    EXPECT_EQ(Easing::Evaluate(Ease::Linear, std::nanf("")), 0.0f);
}

TEST(Easing, UnsetAndUnknownKindsUseTheLibraryDefaultOutQuad) {
    EXPECT_EQ(Easing::Default, Ease::OutQuad);
    // 0.75 is OutQuad at the midpoint, 1 - 0.5 * 0.5. A fallback to Linear would give 0.5 and fail
    // here.
    for (Ease ease : {Ease::None, Ease::CustomCurve, static_cast<Ease>(33), static_cast<Ease>(99)}) {
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 0.5f), 0.75f) << static_cast<int>(ease);
    }
}

// Inserting or reordering enum entries would give stored numbers a different ease, so sample
// values across the range are pinned.
TEST(Easing, AuthoredDataNumbersStayFixed) {
    EXPECT_EQ(static_cast<int>(Ease::Linear), 1);
    EXPECT_EQ(static_cast<int>(Ease::OutQuad), 6);
    EXPECT_EQ(static_cast<int>(Ease::OutBack), 27);
    EXPECT_EQ(static_cast<int>(Ease::OutBounce), 30);
    EXPECT_EQ(static_cast<int>(Ease::CustomCurve), 37);
}

}  // namespace
