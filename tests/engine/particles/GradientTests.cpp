// Gradients as particle colours read them: blends between keys, held values in fixed mode, the ends, and
// gradients with keys missing or out of order.
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "engine/particles/Gradient.h"

using namespace Engine;

namespace {

// Compares each channel within 1e-6, because blended values come out of float arithmetic and need
// not match the expected numbers bit for bit.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6f);
    EXPECT_NEAR(actual.g, expected.g, 1e-6f);
    EXPECT_NEAR(actual.b, expected.b, 1e-6f);
    EXPECT_NEAR(actual.a, expected.a, 1e-6f);
}

// Red, then green at the middle, then blue; opaque fading to clear over the second half.
Gradient ThreeColours(GradientMode mode) {
    Gradient gradient;
    // The times are handed over as 1, 0, 0.5, so what the tests expect of this gradient holds only
    // if SetKeys orders the keys.
    const std::array<GradientColorKey, 3> colors = {
        GradientColorKey(Color::blue, 1.0f), GradientColorKey(Color::red, 0.0f), GradientColorKey(Color::green, 0.5f)};
    // Alpha has no key before 0.5, so earlier times read the first key's 1.0.
    const std::array<GradientAlphaKey, 2> alphas = {GradientAlphaKey(1.0f, 0.5f), GradientAlphaKey(0.0f, 1.0f)};
    gradient.SetKeys(colors, alphas);
    gradient.mode = mode;
    return gradient;
}

}  // namespace

TEST(Gradient, StartsOpaqueWhite) {
    const Gradient gradient;
    ExpectColor(gradient.Evaluate(0.0f), Color::white);
    ExpectColor(gradient.Evaluate(0.7f), Color::white);
}

TEST(Gradient, BlendsBetweenTheKeysAroundTheTimeWhateverOrderTheyWereGiven) {
    const Gradient gradient = ThreeColours(GradientMode::Blend);
    ASSERT_EQ(gradient.colorKeys().size(), 3u);
    EXPECT_EQ(gradient.colorKeys()[1].time, 0.5f);
    // 0.25 is halfway from red at 0 to green at 0.5, which gives half of each.
    ExpectColor(gradient.Evaluate(0.25f), Color(0.5f, 0.5f, 0.0f, 1.0f));
    // Colour and alpha are looked up separately: 0.75 is halfway from green to blue and also
    // halfway from alpha 1 to 0.
    ExpectColor(gradient.Evaluate(0.75f), Color(0.0f, 0.5f, 0.5f, 0.5f));
    ExpectColor(gradient.Evaluate(1.0f), Color(0.0f, 0.0f, 1.0f, 0.0f));
}

TEST(Gradient, FixedModeHoldsEachKeyOverTheSpanEndingAtIt) {
    const Gradient gradient = ThreeColours(GradientMode::Fixed);
    ExpectColor(gradient.Evaluate(0.0f), Color(1.0f, 0.0f, 0.0f, 1.0f));
    // 0.3 falls in the span from 0 to 0.5 and takes the key that closes it, green, not the red one
    // behind it.
    ExpectColor(gradient.Evaluate(0.3f), Color(0.0f, 1.0f, 0.0f, 1.0f));
    ExpectColor(gradient.Evaluate(0.5f), Color(0.0f, 1.0f, 0.0f, 1.0f));
    // Just past 0.5 both lookups jump to their keys at 1, blue and alpha 0.
    ExpectColor(gradient.Evaluate(0.51f), Color(0.0f, 0.0f, 1.0f, 0.0f));
}

TEST(Gradient, TimesOutsideTheKeysReadTheNearestEnd) {
    Gradient gradient;
    const std::array<GradientColorKey, 2> colors = {GradientColorKey(Color::red, 0.2f),
                                                    GradientColorKey(Color::blue, 0.8f)};
    gradient.SetKeys(colors, {});
    ExpectColor(gradient.Evaluate(0.1f), Color::red);
    ExpectColor(gradient.Evaluate(-3.0f), Color::red);
    ExpectColor(gradient.Evaluate(0.9f), Color::blue);
    ExpectColor(gradient.Evaluate(5.0f), Color::blue);
    // NaN compares false with every key time, so the lookup needs a definite answer for it: the
    // first key.
    ExpectColor(gradient.Evaluate(std::numeric_limits<float>::quiet_NaN()), Color::red);
    gradient.SetKeys({}, {});  // no keys: white and opaque
    ExpectColor(gradient.Evaluate(0.5f), Color::white);
}
