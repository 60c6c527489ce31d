// Float colour helpers: hue, saturation, brightness, shifting, and hex text with halves rounded to even.
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "framework/helpers/ColorExtension.h"

namespace ColorExtension = Modules::General::ColorExtension;
using Engine::Color;
using Engine::ExactlyEqual;

TEST(ColorExtension, SettersReplaceOneChannel) {
    const Color c(0.1f, 0.2f, 0.3f, 0.4f);
    // The setters store what they are given; 2, 3 and 4 are not clamped to 1.
    EXPECT_TRUE(ExactlyEqual(ColorExtension::Set(c, 1, 2, 3, 4), Color(1, 2, 3, 4)));
    EXPECT_TRUE(ExactlyEqual(ColorExtension::SetR(c, 1), Color(1, 0.2f, 0.3f, 0.4f)));
    EXPECT_TRUE(ExactlyEqual(ColorExtension::SetG(c, 1), Color(0.1f, 1, 0.3f, 0.4f)));
    EXPECT_TRUE(ExactlyEqual(ColorExtension::SetB(c, 1), Color(0.1f, 0.2f, 1, 0.4f)));
    EXPECT_TRUE(ExactlyEqual(ColorExtension::SetA(c, 1), Color(0.1f, 0.2f, 0.3f, 1)));
}

TEST(ColorExtension, HueInDegrees) {
    struct Case {
        Color color;
        float hue;
    };
    // The hue depends on the largest channel and the spread between largest and smallest. For (1,
    // 0.5, 0) red leads, and 60 * (0.5 - 0) / 1 gives 30. Magenta has to come out as 300 and not
    // as -60, so negative angles are wrapped round. Greys and black have no spread to divide by
    // and give 0.
    const Case cases[] = {
        {{1, 0, 0, 1}, 0},   {{0, 1, 0, 1}, 120},        {{0, 0, 1, 1}, 240}, {{1, 0, 1, 1}, 300},   {{1, 1, 0, 1}, 60},
        {{0, 1, 1, 1}, 180}, {{0.5f, 0.5f, 0.5f, 1}, 0}, {{0, 0, 0, 0}, 0},   {{1, 0.5f, 0, 1}, 30},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(ColorExtension::GetHue(c.color), c.hue) << c.color.r << "," << c.color.g << "," << c.color.b;
    }
}

TEST(ColorExtension, SaturationAndBrightness) {
    EXPECT_FLOAT_EQ(ColorExtension::GetSaturation(Color(0.3f, 0.3f, 0.3f, 1)), 0.0f);
    EXPECT_FLOAT_EQ(ColorExtension::GetSaturation(Color(1, 0, 0, 1)), 1.0f);
    // The lightness is (0.5 + 0.25) / 2 = 0.375, so the spread of 0.25 is divided by the sum of
    // the largest and smallest channel.
    EXPECT_FLOAT_EQ(ColorExtension::GetSaturation(Color(0.5f, 0.25f, 0.25f, 1)), 0.25f / 0.75f);  // light <= 0.5
    // The lightness is 0.75, so the spread of 0.5 is divided by 2 minus the sum, 2 - 1.5 = 0.5,
    // which gives full saturation.
    EXPECT_FLOAT_EQ(ColorExtension::GetSaturation(Color(1, 0.5f, 0.5f, 1)), 0.5f / 0.5f);         // light > 0.5
    EXPECT_FLOAT_EQ(ColorExtension::GetBrightness(Color(1, 0, 0, 1)), 0.5f);
    // Only the extremes count, (0.6 + 0.2) / 2; the middle channel and the alpha of 0 do not
    // matter.
    EXPECT_FLOAT_EQ(ColorExtension::GetBrightness(Color(0.2f, 0.6f, 0.4f, 0)), 0.4f);
}

TEST(ColorExtension, ShiftClampsTheColourChannelsOnly) {
    // Red reaches 1.15 and is cut to 1, while the other two channels move by the full amount.
    EXPECT_TRUE(
        ExactlyEqual(ColorExtension::Shift(Color(0.9f, 0.5f, 0.0f, 0.3f), 0.25f), Color(1.0f, 0.75f, 0.25f, 0.3f)));
    // A negative amount darkens and stops at 0. Alpha is neither shifted nor clamped, so its 2
    // comes through unchanged.
    EXPECT_TRUE(
        ExactlyEqual(ColorExtension::Shift(Color(0.1f, 0.5f, 1.0f, 2.0f), -0.5f), Color(0.0f, 0.0f, 0.5f, 2.0f)));
}

TEST(ColorExtension, ToHexRoundsHalvesToEven) {
    // Each channel is clamped to 0 to 1, multiplied by 255 and rounded. 127.5 lies midway between
    // 127 and 128 and goes to the even one, 80 in hex.
    EXPECT_EQ(ColorExtension::ToHex(Color(1, 0.5f, 0, 1)), "#FF8000FF");    // 127.5 -> 128
    EXPECT_EQ(ColorExtension::ToHex(Color(2, -1, 0.25f, 0)), "#FF004000");  // clamped; 63.75 -> 64
    // 0.2 * 255 is 51, or 33 in hex. Floats such as 0.6f are not exact, so the product has to be
    // rounded; cutting it off could give one less.
    EXPECT_EQ(ColorExtension::ToHex(Color(0.2f, 0.4f, 0.6f, 0.8f)), "#336699CC");
}

TEST(ColorExtension, RandomColorIsOpaqueAndDrawsRThenGThenB) {
    // The expected channels are drawn by hand from the same seed that RandomColor gets below.
    // Another order of draws, or an extra draw before the last channel, would change the colour,
    // and the comparison is exact.
    Engine::Random::InitState(42);
    const float r = Engine::Random::value();
    const float g = Engine::Random::value();
    const float b = Engine::Random::value();
    Engine::Random::InitState(42);
    EXPECT_TRUE(ExactlyEqual(ColorExtension::RandomColor(), Color(r, g, b, 1)));
}
