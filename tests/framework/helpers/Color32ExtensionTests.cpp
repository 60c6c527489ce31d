// Byte colour helpers: packing both ways, capped shifting, hex text.
#include <gtest/gtest.h>

#include "engine/math/Color32.h"
#include "engine/math/Random.h"
#include "framework/helpers/Color32Extension.h"

namespace Color32Extension = Modules::General::Color32Extension;
using Engine::Color32;

TEST(Color32Extension, PackedFormIsAARRGGBB) {
    const Color32 c(1, 2, 3, 4);
    // Alpha fills the highest byte, then red, green and blue, although the constructor takes alpha
    // last. Here alpha 4 lands in the top byte and blue 3 in the lowest.
    EXPECT_EQ(Color32Extension::ToInt(c), 4 * (1 << 24) + 1 * (1 << 16) + 2 * (1 << 8) + 3);
    EXPECT_EQ(Color32Extension::ToUInt(c), 0x04010203u);
    EXPECT_EQ(Color32Extension::ToColor32(0x04010203u), c);
    const Color32 opaque(255, 128, 0, 255);
    EXPECT_EQ(Color32Extension::ToUInt(opaque), 0xFFFF8000u);
    EXPECT_EQ(Color32Extension::ToInt(opaque), static_cast<int32_t>(0xFFFF8000u));  // negative once alpha >= 128
    // Packing and unpacking must be exact opposites, also when the top bit is set.
    EXPECT_EQ(Color32Extension::ToColor32(Color32Extension::ToUInt(opaque)), opaque);
}

TEST(Color32Extension, SettersReplaceOneChannel) {
    const Color32 c(1, 2, 3, 4);
    // The setters return a new colour and leave c as it is, so each line starts again from (1, 2,
    // 3, 4).
    EXPECT_EQ(Color32Extension::Set(c, 9, 8, 7, 6), Color32(9, 8, 7, 6));
    EXPECT_EQ(Color32Extension::SetR(c, 9), Color32(9, 2, 3, 4));
    EXPECT_EQ(Color32Extension::SetG(c, 9), Color32(1, 9, 3, 4));
    EXPECT_EQ(Color32Extension::SetB(c, 9), Color32(1, 2, 9, 4));
    EXPECT_EQ(Color32Extension::SetA(c, 9), Color32(1, 2, 3, 9));
}

TEST(Color32Extension, ShiftCapsAt255AndKeepsAlpha) {
    // 200 + 100 is 300 and stops at 255; kept in a byte it would wrap round to 44. The other two
    // channels become 110 and 100, and alpha stays at 7.
    EXPECT_EQ(Color32Extension::Shift(Color32(200, 10, 0, 7), 100), Color32(255, 110, 100, 7));
    EXPECT_EQ(Color32Extension::Shift(Color32(255, 255, 255, 255), 255), Color32(255, 255, 255, 255));
}

TEST(Color32Extension, ToHexIsUpperCaseRRGGBBAA) {
    EXPECT_EQ(Color32Extension::ToHex(Color32(255, 128, 0, 255)), "#FF8000FF");
    // Each channel takes exactly two digits, so small values need a leading zero: 0, 10, 171 and 1
    // become 00, 0A, AB and 01.
    EXPECT_EQ(Color32Extension::ToHex(Color32(0, 10, 171, 1)), "#000AAB01");
}

TEST(Color32Extension, AnalysisWorksOnTheChannelsOver255) {
    EXPECT_FLOAT_EQ(Color32Extension::GetHue(Color32(0, 255, 0, 255)), 120.0f);
    // Brightness is the mean of the largest and smallest channel, (1 + 0) / 2 here. Alpha is 0 and
    // has no influence.
    EXPECT_FLOAT_EQ(Color32Extension::GetBrightness(Color32(255, 0, 0, 0)), 0.5f);
    EXPECT_FLOAT_EQ(Color32Extension::GetSaturation(Color32(90, 90, 90, 255)), 0.0f);
}

TEST(Color32Extension, RandomColorDrawsRThenGThenBAndIsOpaque) {
    // Seeding twice with the same number replays the same sequence. The draws are separate
    // statements because the order in which function arguments are evaluated is not fixed, and a
    // different order would swap the channels.
    Engine::Random::InitState(7);
    const int r = Engine::Random::Range(0, 256);
    const int g = Engine::Random::Range(0, 256);
    const int b = Engine::Random::Range(0, 256);
    Engine::Random::InitState(7);
    EXPECT_EQ(Color32Extension::RandomColor(), Color32(r, g, b, 255));
}
