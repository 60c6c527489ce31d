/*
 * Exercises the seeded and unseeded forms of a random generator, the ranges of its draws and the
 * errors for bad bounds. Seeded generators are run in lockstep and compared call by call, while
 * unseeded ones depend on whichever process source is installed when they are built.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "core/errors/Exception.h"
#include "core/random/RandomSource.h"
#include "core/random/SystemRandom.h"

using namespace Core;

namespace {
class SystemRandomUnseeded : public ::testing::Test {
protected:
    // Puts the default source back so that the fixed seed used here does not carry over to other
    // tests.
    void TearDown() override { SetRandom(nullptr); }
};
}  // namespace

TEST(SystemRandom, SameSeedSameSequence) {
    // The negative seed must give a sequence of its own, not that of its absolute value.
    SystemRandom a(5), b(5), c(-5);
    bool differs = false;
    for (int i = 0; i < 50; ++i) {
        int fromA = a.Next(), fromC = c.Next();
        EXPECT_EQ(fromA, b.Next());
        differs = differs || fromA != fromC;
    }
    EXPECT_TRUE(differs);
    // Both generators have made 50 draws by now; an extra call on one side would put these
    // comparisons out of step.
    EXPECT_EQ(a.NextDouble(), b.NextDouble());
    std::vector<uint8_t> bytesA(8), bytesB(8);
    a.NextBytes(bytesA);
    b.NextBytes(bytesB);
    EXPECT_EQ(bytesA, bytesB);
}

TEST_F(SystemRandomUnseeded, UnseededFollowsTheProcessSource) {
    SetRandom(std::make_shared<MersenneRandomSource>(99));
    SystemRandom first;
    SetRandom(std::make_shared<MersenneRandomSource>(99));
    // Equal results need each generator to settle its source when built. If the first looked up
    // the slot at every call, both would take turns on the second source and differ.
    SystemRandom second;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(first.Next(1000), second.Next(1000));
}

TEST(SystemRandom, ValuesStayInTheirRanges) {
    SystemRandom random(11);
    for (int i = 0; i < 1000; ++i) {
        int any = random.Next();
        ASSERT_GE(any, 0);
        ASSERT_LT(any, std::numeric_limits<int>::max());
        int below = random.Next(10);
        ASSERT_GE(below, 0);
        ASSERT_LT(below, 10);
        int between = random.Next(-5, 5);
        ASSERT_GE(between, -5);
        ASSERT_LT(between, 5);
        double unit = random.NextDouble();
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);
    }
    // Zero is an accepted bound and gives 0, whereas a negative bound throws.
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(3, 3), 3);
    int wide = random.Next(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(SystemRandom, RejectsInvertedRanges) {
    SystemRandom random(1);
    try {
        random.Next(-1);
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "maxValue");
        EXPECT_EQ(e.Message(), "'maxValue' must be greater than zero.");
    }
    try {
        // With both bounds given, the error names the lower one.
        random.Next(5, 4);
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "minValue");
        EXPECT_EQ(e.Message(), "'minValue' cannot be greater than maxValue.");
    }
}
