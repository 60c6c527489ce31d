/*
 * Checks the integer vectors: exact arithmetic and equality, implicit widening to the float
 * vectors, and the named rounding functions that lead back. Indexing past the last component
 * throws, as it does for the float vectors.
 */
#include <gtest/gtest.h>

#include "core/errors/Exception.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"

using Engine::Vector2Int;
using Engine::Vector3Int;

TEST(Vector2Int, ArithmeticAndConversions) {
    EXPECT_EQ(Vector2Int(1, 2) + Vector2Int(3, 4), Vector2Int(4, 6));
    EXPECT_EQ(Vector2Int(3, 4).sqrMagnitude(), 25);
    EXPECT_FLOAT_EQ(Vector2Int(3, 4).magnitude(), 5.0f);
    // Halves go to the even neighbour, so 2.5 becomes 2 while 3.5 becomes 4.
    EXPECT_EQ(Vector2Int::RoundToInt(Engine::Vector2(2.5f, 3.5f)), Vector2Int(2, 4));
    // Floor moves towards negative infinity: -0.5 becomes -1, where a plain cast would give 0.
    EXPECT_EQ(Vector2Int::FloorToInt(Engine::Vector2(-0.5f, 1.9f)), Vector2Int(-1, 1));
    Engine::Vector2 widened = Vector2Int(7, -3);
    EXPECT_TRUE(widened == Engine::Vector2(7, -3));
    Vector2Int v(9, -9);
    // Clamps in place and per component: 9 drops to 5 and -9 rises to 0.
    v.Clamp(Vector2Int(0, 0), Vector2Int(5, 5));
    EXPECT_EQ(v, Vector2Int(5, 0));
    EXPECT_THROW(v[2], Core::IndexOutOfRangeException);
}

TEST(Vector3Int, ArithmeticAndConversions) {
    EXPECT_EQ(Vector3Int(1, 2, 3) * 2, Vector3Int(2, 4, 6));
    EXPECT_EQ(Vector3Int::Max(Vector3Int(1, 5, 3), Vector3Int(2, 4, 6)), Vector3Int(2, 5, 6));
    // Ceil moves towards positive infinity, so -0.1 becomes 0, not -1.
    EXPECT_EQ(Vector3Int::CeilToInt(Engine::Vector3(0.1f, -0.1f, 2)), Vector3Int(1, 0, 2));
    Engine::Vector3 widened = Vector3Int::forward;
    EXPECT_TRUE(widened == Engine::Vector3::forward);
    EXPECT_THROW(Vector3Int()[3], Core::IndexOutOfRangeException);
}
