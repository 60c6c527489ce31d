// The wash-out band: exact distances to the picture, the weights one band wide, and a band measured once per
// full mask but afresh for another one.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/objects/World.h"
#include "engine/render/Texture2D.h"
#include "gameplay/shaders/DistanceField.h"
#include "gameplay/shaders/WashOutBand.h"

namespace {

constexpr int kSide = 64;

Engine::Ref<Engine::Texture2D> SquareMask(int x0, int x1) {
    auto mask = Engine::Object::Create<Engine::Texture2D>(kSide, kSide, Engine::TextureFormat::R8, false);
    std::vector<uint8_t> bytes(kSide * kSide, 0);
    for (int y = 24; y < 40; ++y)
        for (int x = x0; x < x1; ++x) bytes[y * kSide + x] = 255;
    mask->LoadRawTextureData(bytes);
    return mask;
}

}  // namespace

TEST(DistanceField, SquaredDistancesAreExact) {
    std::vector<uint8_t> marked(kSide * kSide, 0);
    marked[10 * kSide + 20] = 1;
    marked[50 * kSide + 50] = 1;
    const auto field = DistanceField::SquaredToMarked(marked, kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float a = static_cast<float>((x - 20) * (x - 20) + (y - 10) * (y - 10));
            const float b = static_cast<float>((x - 50) * (x - 50) + (y - 50) * (y - 50));
            ASSERT_EQ(field[y * kSide + x], std::min(a, b)) << x << "," << y;
        }
    }
}

TEST(DistanceField, NothingMarkedIsUnreachable) {
    const auto field = DistanceField::SquaredToMarked(std::vector<uint8_t>(kSide * kSide, 0), kSide, kSide);
    for (float d : field) ASSERT_EQ(d, DistanceField::kUnreachable);
}

TEST(WashOutBand, FullWithinItsWidthFadingOverAQuarterMoreAndEmptyBeyond) {
    Engine::TestWorld world;
    auto mask = SquareMask(24, 40);
    PaintStroke::WashOutBand band;
    band.Prepare(mask, mask->sampler(), kSide, kSide, 8.0f);
    EXPECT_FLOAT_EQ(band.At(30, 30), 1.0f);     // on the picture
    EXPECT_FLOAT_EQ(band.At(47, 30), 1.0f);     // 8 pixels right of its last column
    EXPECT_NEAR(band.At(48, 30), 0.5f, 0.01f);  // 9: halfway through the fade of 2
    EXPECT_FLOAT_EQ(band.At(49, 30), 0.0f);     // 10: beyond
    EXPECT_EQ(band.SpanBegin(30), 15);
    EXPECT_EQ(band.SpanEnd(30), 49);
    EXPECT_EQ(band.SpanBegin(0), band.SpanEnd(0));  // a row far from it has nothing to wash
}

TEST(WashOutBand, AnotherFullMaskIsMeasuredAfresh) {
    Engine::TestWorld world;
    auto left = SquareMask(4, 20);
    auto right = SquareMask(44, 60);
    PaintStroke::WashOutBand band;
    band.Prepare(left, left->sampler(), kSide, kSide, 4.0f);
    EXPECT_FLOAT_EQ(band.At(22, 30), 1.0f);
    band.Prepare(right, right->sampler(), kSide, kSide, 4.0f);
    EXPECT_FLOAT_EQ(band.At(22, 30), 0.0f);
    EXPECT_FLOAT_EQ(band.At(42, 30), 1.0f);
    // A mask made in the place of a destroyed one is another mask too.
    Engine::Object::DestroyImmediate(right);
    auto again = SquareMask(4, 20);
    band.Prepare(again, again->sampler(), kSide, kSide, 4.0f);
    EXPECT_FLOAT_EQ(band.At(22, 30), 1.0f);
}
