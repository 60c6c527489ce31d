// The integer vector: text form both ways, Manhattan distance, value equality and hashing.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <unordered_set>

#include "core/types/Object.h"
#include "engine/math/Vector3.h"
#include "framework/helpers/Vector2i.h"

using Modules::General::Vector2i;

TEST(Vector2i, ParsesTwoNumbersSeparatedBySpaces) {
    struct Case {
        const char* text;
        Vector2i expected;
    };
    // The text is split at spaces, empty pieces are dropped, and unless two remain the result is
    // zero: "3,4" and "5\t6" are one piece each. A piece that is no number counts as 0, so "3 x"
    // gives (3, 0), while the tab in "+7 \t8" is tolerated in front of the digit.
    const Case cases[] = {
        {"3   4", {3, 4}}, {"  -3 4  ", {-3, 4}}, {"3", {0, 0}},   {"1 2 3", {0, 0}}, {"3 x", {3, 0}},
        {"", {0, 0}},      {"+7 \t8", {7, 8}},    {"3,4", {0, 0}}, {"5\t6", {0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(Vector2i(std::string_view(c.text)), c.expected) << c.text;
}

TEST(Vector2i, ToStringReadsBack) {
    const Vector2i v(12, -34);
    EXPECT_EQ(v.ToString(), "12  -34");
    EXPECT_EQ(Vector2i(v.ToString()), v);
}

TEST(Vector2i, DistanceIsManhattan) {
    EXPECT_EQ(Vector2i::Distance({1, 2}, {-2, 6}), 7);
    EXPECT_EQ(Vector2i::Distance({5, 5}, {5, 5}), 0);
    // 32-bit arithmetic wraps rather than failing.
    const int max = std::numeric_limits<int>::max();
    // The x difference comes to min, whose absolute value does not fit in 32 bits and wraps back
    // to min; the y distance adds 0.
    EXPECT_EQ(Vector2i::Distance({max, 0}, {-1, 0}), std::numeric_limits<int>::min());
}

TEST(Vector2i, ArithmeticEqualityAndConversion) {
    EXPECT_EQ(Vector2i(1, 2) + Vector2i(3, -5), Vector2i(4, -3));
    EXPECT_EQ(Vector2i(std::numeric_limits<int>::max(), 0) + Vector2i::one,
              Vector2i(std::numeric_limits<int>::min(), 1));
    EXPECT_NE(Vector2i(1, 2), Vector2i(2, 1));
    EXPECT_TRUE(Engine::ExactlyEqual(Vector2i(3, -4).ConvertToV3(), Engine::Vector3(3.0f, -4.0f, 0.0f)));
    EXPECT_EQ(Vector2i::left, Vector2i(-1, 0));
    EXPECT_EQ(Vector2i::down, Vector2i(0, -1));
}

TEST(Vector2i, EqualsAnObjectOnlyForABoxedVector) {
    const Vector2i v(1, 2);
    EXPECT_TRUE(v.Equals(Core::Object::Box(Vector2i(1, 2))));
    EXPECT_FALSE(v.Equals(Core::Object::Box(Vector2i(2, 1))));
    // The string is exactly what ToString gives for v, yet the boxed type decides.
    EXPECT_FALSE(v.Equals(Core::Object::Box(std::string("1  2"))));
    EXPECT_FALSE(v.Equals(Core::Object()));
}

TEST(Vector2i, HashIsXorOfTheComponents) {
    // In binary 101 ^ 011 = 110, which is 6.
    EXPECT_EQ(Vector2i(5, 3).GetHashCode(), 6);
    EXPECT_EQ(Vector2i(3, 5).GetHashCode(), Vector2i(5, 3).GetHashCode());
    // (1, 2) and (2, 1) share the hash 3, so equality must keep them apart; the repeated (1, 2) is
    // dropped.
    std::unordered_set<Vector2i> set{{1, 2}, {2, 1}, {1, 2}};
    EXPECT_EQ(set.size(), 2u);
}
