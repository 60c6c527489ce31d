/*
 * Exercises a random generator whose state is shared by all of its static calls. Each test
 * therefore seeds it first, which makes the draws repeatable and independent of test order. Some
 * tests replay sequences from a seed or a saved state; the others draw many samples and check
 * bounds, coverage and, for points in a ball, how evenly they spread.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

#include "engine/math/Random.h"

using Engine::Random;
using Engine::Vector3;

namespace {

// Interleaves four kinds of draw, 200 values in all, so a replay must match across kinds. Calling
// it advances the shared state.
std::vector<float> MixedDraws() {
    std::vector<float> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(Random::value());
        draws.push_back(static_cast<float>(Random::Range(0, 1000)));
        draws.push_back(Random::Range(-5.0f, 5.0f));
        draws.push_back(Random::insideUnitSphere().x);
    }
    return draws;
}

}  // namespace

TEST(Random, SameSeedGivesTheSameDraws) {
    Random::InitState(42);
    std::vector<float> first = MixedDraws();
    // Seeding again is needed because the first batch moved the state on.
    Random::InitState(42);
    EXPECT_EQ(MixedDraws(), first);
    Random::InitState(43);
    EXPECT_NE(MixedDraws(), first);
}

TEST(Random, SavedStateReplays) {
    Random::InitState(7);
    Random::value();
    // Taken after one draw, so the saved state has to carry the position in the sequence and not
    // just the seed.
    Random::State saved = Random::state();
    std::vector<float> after = MixedDraws();
    Random::SetState(saved);
    EXPECT_EQ(MixedDraws(), after);
}

TEST(Random, IntegerRangeExcludesMax) {
    Random::InitState(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(3, 8);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 8);
        seen.insert(v);
    }
    // About 400 draws fall on each of the five values, so a missing one points to a faulty range.
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6, 7}));
}

TEST(Random, IntegerRangeEdgeCases) {
    Random::InitState(2);
    // An empty span returns its bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 6), 5);
    // Reversed bounds: (max, min], so min itself can come out and max never does.
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(Random::Range(3, 0));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    // The widest span neither overflows nor reaches max.
    for (int i = 0; i < 100; ++i) {
        // The span is 2^32 - 1, too wide for int, so the width cannot be computed in signed 32-bit
        // arithmetic.
        int v = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        ASSERT_LT(v, std::numeric_limits<int>::max());
    }
}

TEST(Random, FloatDrawsStayInTheirInclusiveRanges) {
    Random::InitState(3);
    // Each starts at the far end of the range, so the first draw can replace it.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 5000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        float r = Random::Range(-2.0f, 3.0f);
        ASSERT_GE(r, -2.0f);
        ASSERT_LE(r, 3.0f);
        float reversed = Random::Range(3.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 3.0f);
    }
    // About 50 of the 5000 draws should land below 0.01, and as many above 0.99.
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

TEST(Random, GeometricDraws) {
    Random::InitState(4);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_LE(Random::insideUnitSphere().magnitude(), 1.0f + 1e-6f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-6f);
        Engine::Quaternion q = Random::rotation();
        ASSERT_NEAR(Engine::Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // Points spread over the whole ball, not just its surface or centre.
    Vector3 sum = Vector3::zero;
    int inner = 0;
    for (int i = 0; i < 4000; ++i) {
        Vector3 p = Random::insideUnitSphere();
        sum += p;
        if (p.magnitude() < 0.5f) ++inner;
    }
    // Opposite points cancel out, so a mean far from the origin would reveal a lopsided spread.
    EXPECT_LT((sum / 4000.0f).magnitude(), 0.05f);
    // An eighth of the volume lies within radius 0.5.
    EXPECT_NEAR(inner / 4000.0f, 0.125f, 0.03f);
}

TEST(Random, ColorHSVStaysInItsRanges) {
    Random::InitState(5);
    for (int i = 0; i < 200; ++i) {
        Engine::Color c = Random::ColorHSV(0, 1, 0.5f, 1, 0.5f, 1, 0.25f, 0.75f);
        float h, s, v;
        Engine::Color::RGBToHSV(c, h, s, v);
        // The small slack covers rounding on the way through RGB. Alpha skips that conversion and
        // is held to its exact bounds.
        ASSERT_GE(s, 0.5f - 1e-5f);
        ASSERT_GE(v, 0.5f - 1e-5f);
        ASSERT_GE(c.a, 0.25f);
        ASSERT_LE(c.a, 0.75f);
    }
}
