/*
 * Checks that seeded random sources repeat their sequences, that integer and fractional draws
 * respect their bounds, and that the process-wide source can be replaced and reset. Sequences are
 * compared by drawing the same number of values from each source through the common interface. The
 * tests that touch the process-wide slot share a fixture that empties it again, since the slot
 * outlives a single test.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

#include "core/random/RandomSource.h"

using namespace Core;

namespace {

// Fixed answers reveal which source served a call: NextInt(10, 20) gives 11, and 0.25 scaled to
// 0..4 gives 1.
class ScriptedSource final : public IRandomSource {
public:
    int NextInt(int minInclusive, int) override { return minInclusive + 1; }
    double NextDouble() override { return 0.25; }
};

class RandomSourceProcessSlot : public ::testing::Test {
protected:
    // Runs even after a failed assertion, so a scripted source cannot leak into later tests.
    void TearDown() override { SetRandom(nullptr); }
};

std::vector<int> Draw(IRandomSource& source, int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(source.NextInt(0, 1000));
    return values;
}

}  // namespace

TEST(RandomSource, SameSeedSameSequence) {
    MersenneRandomSource a(42), b(42), c(43);
    std::vector<int> first = Draw(a, 50);
    EXPECT_EQ(first, Draw(b, 50));
    EXPECT_NE(first, Draw(c, 50));
    MersenneRandomSource d(7), e(7);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(d.NextDouble(), e.NextDouble());
}

TEST(RandomSource, SequenceForASeedIsStable) {
    // The range mapping is ours, not the standard library's, so this holds on every platform; saved replays and
    // seeded tests elsewhere depend on it.
    MersenneRandomSource source(12345);
    EXPECT_EQ(Draw(source, 5), (std::vector<int>{929, 890, 316, 130, 183}));
}

TEST(RandomSource, IntegersStayInTheirRange) {
    MersenneRandomSource source(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The upper bound is exclusive, so this range holds the seven values -3 to 3.
        int value = source.NextInt(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 7u);  // every value turns up
    EXPECT_EQ(source.NextInt(5, 6), 5);
    // An empty or inverted range yields the minimum instead of throwing.
    EXPECT_EQ(source.NextInt(5, 5), 5);
    EXPECT_EQ(source.NextInt(5, 2), 5);
    for (int i = 0; i < 100; ++i) {
        // The width of this range is 2^32 - 1, which an int cannot hold, so the mapping must not
        // subtract in int.
        int wide = source.NextInt(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        EXPECT_LT(wide, std::numeric_limits<int>::max());
    }
}

TEST(RandomSource, FractionsStayInTheirRange) {
    MersenneRandomSource source(2);
    double smallest = 1, largest = 0;
    for (int i = 0; i < 2000; ++i) {
        double value = source.NextDouble();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        smallest = std::min(smallest, value);
        largest = std::max(largest, value);
        float f = source.NextFloat(2.f, 3.f);
        ASSERT_GE(f, 2.f);
        // The upper bound is allowed here because rounding to float can turn a value just below 3
        // into 3.
        ASSERT_LE(f, 3.f);
    }
    EXPECT_LT(smallest, 0.01);
    EXPECT_GT(largest, 0.99);
}

TEST_F(RandomSourceProcessSlot, InstalledSourceIsUsedUntilReset) {
    auto scripted = std::make_shared<ScriptedSource>();
    SetRandom(scripted);
    EXPECT_EQ(&Random(), scripted.get());
    EXPECT_EQ(Random().NextInt(10, 20), 11);
    EXPECT_FLOAT_EQ(Random().NextFloat(0.f, 4.f), 1.f);  // built on NextDouble
    SetRandom(nullptr);
    // The local pointer still owns the scripted source, so its address cannot have been reused by
    // the replacement.
    EXPECT_NE(&Random(), scripted.get());
    EXPECT_NE(dynamic_cast<MersenneRandomSource*>(&Random()), nullptr);
}
