// Quartic roots by Ferrari's method: always four entries, NaN for complex roots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/helpers/QuadraticFunction.h"

using Modules::General::QuadraticFunction;

TEST(QuadraticFunction, BiquadraticGivesPlusMinusPairs) {
    const auto roots = QuadraticFunction::Solutions(1, 0, -5, 0, 4);  // (x^2 - 1)(x^2 - 4)
    ASSERT_EQ(roots.size(), 4u);
    const float expected[] = {2, -2, 1, -1};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(roots[i], expected[i], 1e-5f) << i;
}

TEST(QuadraticFunction, GeneralQuarticUsesTheResolventCubic) {
    // (x - 1)(x - 2)(x - 3)(x - 5): the resolvent's first root 11 pairs {1, 5} and {2, 3}.
    const auto roots = QuadraticFunction::Solutions(7, -11, 41, -61, 30);
    ASSERT_EQ(roots.size(), 4u);
    const float expected[] = {5, 1, 3, 2};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(roots[i], expected[i], 1e-3f) << i;
}

TEST(QuadraticFunction, ComplexRootsAreNaN) {
    const auto none = QuadraticFunction::Solutions(1, 0, 0, 0, 1);  // x^4 + 1
    ASSERT_EQ(none.size(), 4u);
    for (float root : none) EXPECT_TRUE(std::isnan(root));

    const auto half = QuadraticFunction::Solutions(1, 0, -3, 0, -4);  // (x^2 - 4)(x^2 + 1)
    ASSERT_EQ(half.size(), 4u);
    EXPECT_NEAR(half[0], 2, 1e-5f);
    EXPECT_NEAR(half[1], -2, 1e-5f);
    EXPECT_TRUE(std::isnan(half[2]));
    EXPECT_TRUE(std::isnan(half[3]));
}

TEST(QuadraticFunction, QuarticWithoutALinearTermWhenDepressedGivesItsRealRoots) {
    struct Case {
        float b, c, d, e;
        std::vector<float> roots;  // sorted
    };
    const std::vector<Case> cases = {
        {-2, -13, 14, 24, {-3, -1, 2, 4}},  // (x + 1)(x - 2)(x + 3)(x - 4): roots pair up about 1/2
        {-4, 2, 4, -3, {-1, 1, 1, 3}},      // (x - 1)^2 (x + 1)(x - 3): about 1
        {8, 14, -8, -15, {-5, -3, -1, 1}},  // (x + 5)(x + 3)(x + 1)(x - 1): about -2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b << " " << c.c << " " << c.d << " " << c.e);
        std::vector<float> roots = QuadraticFunction::Solutions(1, c.b, c.c, c.d, c.e);
        ASSERT_EQ(roots.size(), 4u);
        std::sort(roots.begin(), roots.end());
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(roots[i], c.roots[i], 1e-3f) << i;
    }
}
