/*
 * Checks what Sprite::Create derives from a texture and a rectangle in pixels, and which arguments
 * it refuses. The tests share a 64 x 32 texture, made inside a test world, whose sides are chosen
 * unequal so that a mix-up of width and height shows. Accepted sprites are read back through their
 * accessors, and refused ones must throw. The rectangle cases run as a parameterized suite on the
 * same fixture, comparing message and parameter name.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/errors/Exception.h"
#include "engine/objects/World.h"
#include "engine/ui/Sprite.h"

namespace {

using namespace Engine;

class SpriteTest : public ::testing::Test {
protected:
    SpriteTest() {
        texture = Object::Create<Texture2D>(64, 32);
        texture->SetName("Cups");
    }
    TestWorld world;
    Ref<Texture2D> texture;
};

TEST_F(SpriteTest, ASpriteCutsARectangleOfItsTextureWithAPivotInPixels) {
    auto sprite = Sprite::Create(texture, Rect(16, 8, 32, 16), Vector2(0.5f, 0.25f), 50, Vector4(2, 3, 4, 5));

    EXPECT_EQ(sprite->texture(), texture);
    EXPECT_EQ(sprite->name(), "Cups");
    EXPECT_EQ(sprite->rect(), Rect(16, 8, 32, 16));
    // The pivot goes in as a fraction of the rectangle and comes out in pixels from its corner:
    // 0.5 * 32 = 16 and 0.25 * 16 = 4.
    EXPECT_EQ(sprite->pivot(), Vector2(16, 4));
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 50);
    EXPECT_EQ(sprite->outerUV(), Vector4(0.25f, 0.25f, 0.75f, 0.75f));
    // The border is given as left, bottom, right, top and is taken inwards from the rectangle's
    // edges: 16 + 2 = 18, 8 + 3 = 11, 48 - 4 = 44 and 24 - 5 = 19, divided by the texture's size.
    EXPECT_EQ(sprite->innerUV(), Vector4(18.0f / 64, 11.0f / 32, 44.0f / 64, 19.0f / 32));
}

TEST_F(SpriteTest, TheWholeTextureWithItsPivotInTheMiddleByDefault) {
    auto sprite = Sprite::Create(texture);

    EXPECT_EQ(sprite->rect(), Rect(0, 0, 64, 32));
    EXPECT_EQ(sprite->pivot(), Vector2(32, 16));
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 100);
}

struct BadRect {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    Rect rect;
    std::string message;
};

class SpriteRectangles : public SpriteTest, public ::testing::WithParamInterface<BadRect> {};

TEST_P(SpriteRectangles, ARectangleOutsideTheTextureIsAnArgumentErrorNamingIt) {
    try {
        Sprite::Create(texture, GetParam().rect, Vector2(0.5f, 0.5f));
        FAIL() << "no error";
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), GetParam().message);
        EXPECT_EQ(error.ParamName(), "rect");
    }
}

// The first reaches 40 + 32 = 72, past the width of 64. The empty one lies inside but covers
// nothing. NaN compares false with everything, so a check that merely asks whether an edge is too
// far out would miss it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteRectangles,
    ::testing::Values(BadRect{"PastTheRight", Rect(40, 0, 32, 32),
                              "The sprite rectangle (40, 0, 32, 32) lies outside its texture of 64 x 32."},
                      BadRect{"BelowTheBottom", Rect(0, -1, 8, 8),
                              "The sprite rectangle (0, -1, 8, 8) lies outside its texture of 64 x 32."},
                      BadRect{"Empty", Rect(0, 0, 0, 8),
                              "The sprite rectangle (0, 0, 0, 8) lies outside its texture of 64 x 32."},
                      BadRect{"NotANumber", Rect(std::numeric_limits<float>::quiet_NaN(), 0, 8, 8),
                              "The sprite rectangle (NaN, 0, 8, 8) lies outside its texture of 64 x 32."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteTest, NoTextureABorderWiderThanTheRectangleOrNoPixelsPerUnitAreArgumentErrors) {
    EXPECT_THROW(Sprite::Create(Ref<Texture2D>()), Core::ArgumentNullException);
    // Left and right borders of 5 need 10 pixels where the rectangle has 8.
    EXPECT_THROW(Sprite::Create(texture, Rect(0, 0, 8, 8), Vector2(0.5f, 0.5f), 100, Vector4(5, 0, 5, 0)),
                 Core::ArgumentException);
    EXPECT_THROW(Sprite::Create(texture, Rect(0, 0, 8, 8), Vector2(0.5f, 0.5f), 0), Core::ArgumentException);
}

}  // namespace
