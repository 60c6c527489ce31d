// Vector copy-and-change helpers: mixed 2D / 3D arithmetic, exact comparison by default, clamping.
#include <gtest/gtest.h>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/helpers/VectorExtension.h"

namespace VectorExtension = Modules::General::VectorExtension;
using Engine::ExactlyEqual;
using Engine::Vector2;
using Engine::Vector3;

// ExactlyEqual is used because the engine's == tolerates small differences and could hide a wrong
// result.
TEST(VectorExtension, ConversionsAndMixedArithmetic) {
    const Vector3 v3(1, 2, 3);
    const Vector2 v2(10, 20);
    EXPECT_TRUE(ExactlyEqual(VectorExtension::ToVector2(v3), Vector2(1, 2)));
    EXPECT_TRUE(ExactlyEqual(VectorExtension::ToVector3(v2), Vector3(10, 20, 0)));
    // The first argument decides the result type. A 2D second operand leaves z at 3, and a 3D one
    // added to a 2D vector loses its z.
    EXPECT_TRUE(ExactlyEqual(VectorExtension::Add(v3, v2), Vector3(11, 22, 3)));
    EXPECT_TRUE(ExactlyEqual(VectorExtension::Add(v2, v3), Vector2(11, 22)));
    EXPECT_TRUE(ExactlyEqual(VectorExtension::Sub(v3, v2), Vector3(-9, -18, 3)));
    EXPECT_TRUE(ExactlyEqual(VectorExtension::Sub(v2, v3), Vector2(9, 18)));
}

TEST(VectorExtension, TranslateForms) {
    const Vector3 v3(1, 2, 3);
    const Vector2 v2(1, 2);
    EXPECT_TRUE(ExactlyEqual(VectorExtension::Translate(v3, 1.0f, 2.0f, 3.0f), Vector3(2, 4, 6)));
    EXPECT_TRUE(ExactlyEqual(VectorExtension::Translate(v3, Vector3(1, 1, 1)), Vector3(2, 3, 4)));
    // A 2D offset has no z to add, so z stays 3.
    EXPECT_TRUE(ExactlyEqual(VectorExtension::Translate(v3, Vector2(1, 1)), Vector3(2, 3, 3)));
    EXPECT_TRUE(ExactlyEqual(VectorExtension::Translate(v2, 1.0f, 1.0f), Vector2(2, 3)));
    EXPECT_TRUE(ExactlyEqual(VectorExtension::Translate(v2, Vector2(-1, -2)), Vector2(0, 0)));
    // The 2D vector lifted to 3D: deltaZ becomes the z.
    EXPECT_TRUE(ExactlyEqual(VectorExtension::Translate(v2, 1.0f, 1.0f, 7.0f), Vector3(2, 3, 7)));
}

// Lines do not build on one another: v3 is still (1, 2, 3) when FlipZ is reached, since the
// helpers leave their argument unchanged.
TEST(VectorExtension, SetAndFlipReplaceOneComponent) {
    const Vector3 v3(1, 2, 3);
    const Vector2 v2(1, 2);
    EXPECT_TRUE(ExactlyEqual(VectorExtension::SetX(v3, 9), Vector3(9, 2, 3)));
    EXPECT_TRUE(ExactlyEqual(VectorExtension::SetY(v3, 9), Vector3(1, 9, 3)));
    EXPECT_TRUE(ExactlyEqual(VectorExtension::SetZ(v3, 9), Vector3(1, 2, 9)));
    EXPECT_TRUE(ExactlyEqual(VectorExtension::SetX(v2, 9), Vector2(9, 2)));
    EXPECT_TRUE(ExactlyEqual(VectorExtension::SetY(v2, 9), Vector2(1, 9)));
    EXPECT_TRUE(ExactlyEqual(VectorExtension::FlipX(v3), Vector3(-1, 2, 3)));
    EXPECT_TRUE(ExactlyEqual(VectorExtension::FlipY(v3), Vector3(1, -2, 3)));
    EXPECT_TRUE(ExactlyEqual(VectorExtension::FlipZ(v3), Vector3(1, 2, -3)));
    EXPECT_TRUE(ExactlyEqual(VectorExtension::FlipX(v2), Vector2(-1, 2)));
    EXPECT_TRUE(ExactlyEqual(VectorExtension::FlipY(v2), Vector2(1, -2)));
}

TEST(VectorExtension, CompareToIsExactByDefault) {
    const Vector3 a(1, 2, 3);
    // Floats near 3 are about 2.4e-7 apart, so adding 1e-6 moves z by four steps and b really
    // differs from a.
    const Vector3 b(1, 2, 3 + 1e-6f);
    // A difference of 0 must pass here, though tolerances are compared with strictly less further
    // down; a default tolerance of plain zero would therefore fail.
    EXPECT_TRUE(VectorExtension::CompareTo(a, a));
    EXPECT_FALSE(VectorExtension::CompareTo(a, b));
    EXPECT_TRUE(a == b);  // the engine's == would call them equal
    EXPECT_TRUE(VectorExtension::CompareTo(a, b, 1e-5f));
    // Near 0.5 the steps are about 6e-8, so 1e-7 lands two steps away and is not rounded off.
    EXPECT_FALSE(VectorExtension::CompareTo(Vector2(0.5f, 0), Vector2(0.5f + 1e-7f, 0)));
    EXPECT_TRUE(VectorExtension::CompareTo(Vector2(0.5f, 0), Vector2(0.5f, 0)));
    EXPECT_FALSE(VectorExtension::CompareTo(Vector2(0, 0), Vector2(0.1f, 0), 0.1f));  // strictly less
}

TEST(VectorExtension, ClampEachComponent) {
    // One pair of bounds serves all components: -5 rises to 0, 0.5 stays, 7 drops to 1.
    EXPECT_TRUE(ExactlyEqual(VectorExtension::Clamp(Vector3(-5, 0.5f, 7), 0, 1), Vector3(0, 0.5f, 1)));
    EXPECT_TRUE(ExactlyEqual(VectorExtension::Clamp(Vector2(-5, 7), -1, 1), Vector2(-1, 1)));
}
