/*
 * Checks float colours, byte colours and the conversions between them. Going to bytes clamps and
 * rounds, while blending bytes cuts the fraction off, so the two need separate expectations. Float
 * colours compare with a small tolerance under ==, which is why the named colours go through
 * ExactlyEqual instead. Tables and loops feed one value through several channels, with the failing
 * input printed beside the mismatch.
 */
#include <gtest/gtest.h>

#include "core/errors/Exception.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"

using Engine::Color;
using Engine::Color32;

// Ties go to the even neighbour: 0.5 to 0, 1.5 to 2, 2.5 to 2 and 3.5 to 4. Always rounding halves
// up would turn the first into 1 and the third into 3.
TEST(Color32, FromColorClampsScalesAndRoundsHalvesToEven) {
    struct Case {
        float channel;
        int expected;
    };
    const Case cases[] = {
        {0.0f, 0},
        {1.0f, 255},
        {-0.5f, 0},
        {1.5f, 255},
        {0.2f, 51},
        {0.5f, 128},  // 127.5 -> even 128
        // Channels whose product with 255 is exactly k + 0.5 in float.
        {0.00196078443f, 0},
        {0.00588235306f, 2},
        {0.00980392192f, 2},
        {0.0137254903f, 4},
    };
    for (const Case& c : cases) {
        // The conversion to bytes is implicit. The same input goes into the colour channels and
        // alpha, which must follow one rule.
        Color32 converted = Color(c.channel, c.channel, c.channel, c.channel);
        EXPECT_EQ(converted.r, c.expected) << c.channel;
        EXPECT_EQ(converted.a, c.expected) << c.channel;
    }
}

TEST(Color32, EveryByteSurvivesTheRoundTripThroughColor) {
    for (int value = 0; value <= 255; ++value) {
        uint8_t b = static_cast<uint8_t>(value);
        // Green runs backwards and alpha at half speed, so the channels differ: 10 gives (10, 245,
        // 10, 5).
        Color32 original(b, static_cast<uint8_t>(255 - value), b, static_cast<uint8_t>(value / 2));
        Color32 back = Color(original);
        EXPECT_EQ(back, original) << value;
    }
}

TEST(Color32, ToColorDividesBy255) {
    Color c = Color32(255, 51, 0, 128);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 0.2f);
    EXPECT_FLOAT_EQ(c.b, 0.0f);
    EXPECT_FLOAT_EQ(c.a, 128.0f / 255.0f);
}

TEST(Color32, LerpTruncatesAndSaturates) {
    // Halfway is 127.5 and 1.5, cut to 127 and 1, where the conversion from Color would round to
    // 128 and 2.
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 100, 3, 255), 0.5f), Color32(127, 50, 1, 127));
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 100, 3, 255), 4.0f), Color32(255, 100, 3, 255));
    // Factor 2 gives 300 and -100, which must stop at 255 and 0 instead of wrapping round the
    // byte.
    EXPECT_EQ(Color32::LerpUnclamped(Color32(100, 100, 100, 100), Color32(200, 0, 100, 100), 2.0f),
              Color32(255, 0, 100, 100));
}

TEST(Color, NamedColours) {
    EXPECT_TRUE(Engine::ExactlyEqual(Color::white, Color(1, 1, 1, 1)));
    EXPECT_TRUE(Engine::ExactlyEqual(Color::black, Color(0, 0, 0, 1)));
    EXPECT_TRUE(Engine::ExactlyEqual(Color::clear, Color(0, 0, 0, 0)));
    EXPECT_TRUE(Engine::ExactlyEqual(Color::red, Color(1, 0, 0)));
    // The named yellow is not pure red plus green, so its bytes are spelled out.
    EXPECT_EQ(Color32(Color::yellow), Color32(255, 235, 4, 255));
    EXPECT_TRUE(Engine::ExactlyEqual(Color::gray, Color::grey));
}

TEST(Color, ArithmeticLerpAndGrayscale) {
    EXPECT_TRUE(Color::Lerp(Color::black, Color::white, 0.5f) == Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_TRUE(Color::Lerp(Color::black, Color::white, 3.0f) == Color::white);
    EXPECT_TRUE(Color::LerpUnclamped(Color::clear, Color::white, 2.0f) == Color(2, 2, 2, 2));
    // Scaling and adding treat alpha like the other channels and do not clamp: 1 * 2 here, and 1 +
    // 1 in the sum of red and blue.
    EXPECT_TRUE(Color(0.5f, 0.5f, 0.5f, 1) * 2.0f == Color(1, 1, 1, 2));
    EXPECT_TRUE(Color::red * Color(0.5f, 1, 1, 0.5f) == Color(0.5f, 0, 0, 0.5f));
    EXPECT_TRUE(Color::red + Color::blue == Color(1, 0, 1, 2));
    EXPECT_NEAR(Color::white.grayscale(), 1.0f, 1e-6f);
    EXPECT_NEAR(Color::green.grayscale(), 0.587f, 1e-6f);
    EXPECT_FLOAT_EQ(Color(0.2f, 0.9f, 0.4f).maxColorComponent(), 0.9f);
    // The channels have indexes 0 to 3, so 4 is the first bad one.
    EXPECT_THROW(Color()[4], Core::IndexOutOfRangeException);
}

TEST(Color, EqualityIsApproximate) {
    // A channel may differ by 0.000005 but not by 0.00002.
    EXPECT_TRUE(Color(0.5f, 0.5f, 0.5f, 1) == Color(0.500005f, 0.5f, 0.5f, 1));
    EXPECT_FALSE(Color(0.5f, 0.5f, 0.5f, 1) == Color(0.50002f, 0.5f, 0.5f, 1));
}

TEST(Color, HSVConversions) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of a full turn, so green sits at 1/3. For (0.5, 0.25, 0.25) the value is
    // the largest channel, 0.5, and the saturation is (0.5 - 0.25) / 0.5. Greys have no hue and
    // black has no largest channel to divide by; both expect 0 there.
    const Case cases[] = {
        {Color::red, 0.0f, 1.0f, 1.0f},
        {Color::green, 1.0f / 3.0f, 1.0f, 1.0f},
        {Color::blue, 2.0f / 3.0f, 1.0f, 1.0f},
        {Color::magenta, 5.0f / 6.0f, 1.0f, 1.0f},
        {Color(0.5f, 0.25f, 0.25f), 0.0f, 0.5f, 0.5f},
        {Color::gray, 0.0f, 0.0f, 0.5f},
        {Color::black, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-6f);
        EXPECT_NEAR(s, c.s, 1e-6f);
        EXPECT_NEAR(v, c.v, 1e-6f);
        // The trip back has no alpha to restore and gives 1.
        EXPECT_TRUE(Color::HSVToRGB(h, s, v) == Color(c.rgb.r, c.rgb.g, c.rgb.b, 1.0f));
    }
    // Hue wraps around; hdr off clamps.
    EXPECT_TRUE(Color::HSVToRGB(1.0f, 1.0f, 1.0f) == Color::red);
    // With hdr on, a value of 2 stays above 1; with it off, the same input ends as white.
    EXPECT_TRUE(Color::HSVToRGB(0.0f, 0.0f, 2.0f, true) == Color(2, 2, 2, 1));
    EXPECT_TRUE(Color::HSVToRGB(0.0f, 0.0f, 2.0f, false) == Color::white);
}

TEST(Color, LinearAndGammaAreInverse) {
    Color c(0.2f, 0.5f, 0.8f, 0.3f);
    Color back = c.linear().gamma();
    EXPECT_NEAR(back.r, c.r, 1e-5f);
    EXPECT_NEAR(back.g, c.g, 1e-5f);
    EXPECT_NEAR(back.b, c.b, 1e-5f);
    // Alpha is not converted, so it is compared exactly.
    EXPECT_EQ(c.linear().a, 0.3f);
}
