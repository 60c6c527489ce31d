// Draws that avoid the most recent picks; the stack size is capped below the number of values.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/math/Random.h"
#include "framework/helpers/StackRandomizer.h"

using Modules::General::StackRandomizer;

// The size is the smaller of the requested one and count minus one, so a value is always left to
// draw: 3 values with 5 requested give 2. With three arguments the first is the starting value, so
// 10 and 4 yield 10 to 13.
TEST(StackRandomizer, StackSizeStaysBelowTheCount) {
    EXPECT_EQ(StackRandomizer(3, 5).StackSize(), 2);
    EXPECT_EQ(StackRandomizer(3, 3).StackSize(), 2);
    EXPECT_EQ(StackRandomizer(5, 2).StackSize(), 2);
    EXPECT_EQ(StackRandomizer(10, 4, 1).Objects(), (std::vector<int>{10, 11, 12, 13}));
}

TEST(StackRandomizer, FullStackCyclesThroughEveryValue) {
    for (int seed : {1, 2, 3, 4}) {
        Engine::Random::InitState(seed);
        StackRandomizer randomizer(3, 5);
        const int first = randomizer.GetRandomIndex();
        const int second = randomizer.GetRandomIndex();
        const int third = randomizer.GetRandomIndex();
        EXPECT_EQ((std::set<int>{first, second, third}), (std::set<int>{0, 1, 2})) << seed;
        // With 3 values and the last 2 blocked, one candidate remains. After first, second, third
        // the stack holds second and third, so the fourth draw must be first, whatever the seed.
        EXPECT_EQ(randomizer.GetRandomIndex(), first) << seed;
        EXPECT_EQ(randomizer.Stack(), (std::vector<int>{third, first})) << seed;
    }
}

TEST(StackRandomizer, NeverRepeatsAnyOfTheLastDraws) {
    Engine::Random::InitState(99);
    StackRandomizer randomizer(5, 6, 2);
    std::vector<int> draws;
    for (int i = 0; i < 200; ++i) draws.push_back(randomizer.GetRandomIndex());
    for (std::size_t i = 0; i < draws.size(); ++i) {
        EXPECT_GE(draws[i], 5);
        EXPECT_LE(draws[i], 10);
        // The test back <= i keeps the unsigned subtraction from wrapping on the first two draws.
        for (std::size_t back = 1; back <= 2 && back <= i; ++back) EXPECT_NE(draws[i], draws[i - back]) << i;
    }
}

TEST(StackRandomizer, NoValuesFailsWithTheListIndexError) {
    StackRandomizer randomizer(0, 0);
    // Construction with no values succeeds; the error appears on the first draw.
    EXPECT_THROW(randomizer.GetRandomIndex(), Core::ArgumentOutOfRangeException);
}
