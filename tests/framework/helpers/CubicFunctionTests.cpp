// Cubic roots in the order the closed forms produce them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/helpers/CubicFunction.h"

using Modules::General::CubicFunction;

namespace {

// Runs the cubic solver on known polynomials and compares its roots with a fixed list. The helper
// stops on a size mismatch before it indexes both lists, then compares position by position within
// 1e-4, so a right root in the wrong place also fails. The cases cover three real roots, a single
// real root and a zero leading coefficient.
void ExpectRoots(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << i;
}

}  // namespace

TEST(CubicFunction, ThreeRealRootsComeInTrigonometricOrder) {
    struct Case {
        float a, b, c, d;
        std::vector<float> roots;
    };
    const Case cases[] = {
        {1, -6, 11, -6, {1, 3, 2}},          // (x - 1)(x - 2)(x - 3)
        {2, -12, 22, -12, {1, 3, 2}},        // the same, scaled
        {1, -41, 551, -2431, {11, 17, 13}},  // (x - 11)(x - 13)(x - 17)
        {1, 0, -7, 6, {-3, 2, 1}},           // (x + 3)(x - 1)(x - 2)
    };
    for (const auto& c : cases) ExpectRoots(CubicFunction::Solutions(c.a, c.b, c.c, c.d), c.roots);
}

TEST(CubicFunction, OneRealRootOtherwise) {
    ExpectRoots(CubicFunction::Solutions(1, 0, 0, -8), {2});
    ExpectRoots(CubicFunction::Solutions(1, 0, 0, 27), {-3});
    ExpectRoots(CubicFunction::Solutions(1, 0, 1, 0), {0});  // x (x^2 + 1)
}

TEST(CubicFunction, ZeroLeadingCoefficientIsNotChecked) {
    const auto roots = CubicFunction::Solutions(0, 1, 2, 3);
    // Ends the test on an empty result, because the next line reads roots[0].
    ASSERT_FALSE(roots.empty());
    EXPECT_FALSE(std::isfinite(roots[0]));
}
