// Tests of the perfect fill: a copy raised to the channel inside the mask, 242 itself outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "gameplay/shaders/PerfectFillKernel.h"
#include "tests/gameplay/shaders/SurfaceShaderTestSupport.h"

using namespace SurfaceShaderTests;

namespace {

// Blits a small picture through the perfect fill material into a zeroed target and compares the
// bytes read back. Each test sets the mask and the channel on a fresh material first, or leaves
// them unset to get a copy. Source never yields more than 250, so a byte raised to 255 cannot be
// mistaken for a copied one.
uint8_t Source(int x, int y, int c) { return static_cast<uint8_t>((x * 31 + y * 17 + c * 59) % 251); }

// No mask and no channel are set here; the copy test relies on that starting state.
Engine::Ref<Engine::Material> FillMaterial() {
    return Engine::Object::Create<Engine::Material>(Engine::Shader::Find(SurfaceShaders::PerfectFill));
}

}  // namespace

TEST(PerfectFillKernel, RaisesTheChannelOnlyWhereTheMaskIsAbove242) {
    ShaderWorld world;
    auto source = MakePaint(8, 8, Source);
    auto target = MakePaint(8, 8, [](int, int, int) { return static_cast<uint8_t>(0); });
    // Columns 0..3 hold 242 (outside), 4..7 hold 243 (inside).
    auto mask = MakeMask(8, 8, [](int x, int) { return static_cast<uint8_t>(x < 4 ? 242 : 243); });
    auto material = FillMaterial();
    material->SetTexture("_Mask", mask);
    material->SetColor("_Channel", Engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    Engine::Graphics::Blit(source, target, material);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 4;
            // For example, (3, 0) keeps 93, 152, 211, 19, while (4, 0) turns 124, 183, 242, 50
            // into 124, 255, 242, 255. Alpha rises too because the channel colour has alpha 1.
            const std::vector<uint8_t> expected = {Source(x, y, 0), inside ? uint8_t{255} : Source(x, y, 1),
                                                   Source(x, y, 2), inside ? uint8_t{255} : Source(x, y, 3)};
            EXPECT_EQ(PixelAt(*target, x, y), expected) << x << ", " << y;
        }
    }
}

TEST(PerfectFillKernel, KeepsPaintAboveAPartialChannel) {
    ShaderWorld world;
    auto source = MakePaint(4, 4, [](int x, int, int c) { return static_cast<uint8_t>(c == 2 ? x * 80 : 10); });
    auto target = MakePaint(4, 4, [](int, int, int) { return static_cast<uint8_t>(0); });
    auto material = FillMaterial();
    material->SetTexture("_Mask", MakeMask(4, 4, [](int, int) { return static_cast<uint8_t>(255); }));
    material->SetColor("_Channel", Engine::Color(0.0f, 0.0f, 120.0f / 255.0f, 0.0f));
    Engine::Graphics::Blit(source, target, material);
    for (int x = 0; x < 4; ++x) {
        // The larger of paint and channel wins: blue 0, 80, 160, 240 becomes 120, 120, 160, 240.
        // The channel's zeros leave the other bytes at 10.
        EXPECT_EQ(PixelAt(*target, x, 0),
                  (std::vector<uint8_t>{10, 10, static_cast<uint8_t>(std::max(x * 80, 120)), 10}));
    }
}

TEST(PerfectFillKernel, WithoutMaskOrChannelIsACopy) {
    ShaderWorld world;
    // Width and height differ, so swapping them would show.
    auto source = MakePaint(16, 9, Source);
    auto target = MakePaint(16, 9, [](int, int, int) { return static_cast<uint8_t>(0); });
    auto material = FillMaterial();
    Engine::Graphics::Blit(source, target, material);
    EXPECT_EQ(Bytes(*target), Bytes(*source));
    material->SetColor("_Channel", Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));  // still no mask: nothing raised
    Engine::Graphics::Blit(source, target, material);
    EXPECT_EQ(Bytes(*target), Bytes(*source));
}

TEST(PerfectFillKernel, AMaskOfAnotherSizeIsSampled) {
    ShaderWorld world;
    auto source = MakePaint(8, 8, [](int, int, int) { return static_cast<uint8_t>(0); });
    auto target = MakePaint(8, 8, [](int, int, int) { return static_cast<uint8_t>(0); });
    auto material = FillMaterial();
    // A 2 x 1 mask: the left texel inside, the right one outside; bilinear in between.
    material->SetTexture("_Mask", MakeMask(2, 1, [](int x, int) { return static_cast<uint8_t>(x == 0 ? 255 : 0); }));
    material->SetColor("_Channel", Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    Engine::Graphics::Blit(source, target, material);
    // The mask's texel centres lie at u = 0.25 and 0.75. Pixels 0 and 1, at u = 0.0625 and 0.1875,
    // lie left of the first and must read its full 255.
    EXPECT_EQ(PixelAt(*target, 0, 3)[0], 255);
    EXPECT_EQ(PixelAt(*target, 1, 3)[0], 255);
    // Pixel 2 is at u = 0.3125, an eighth of the way to the right texel: 255 * 0.875 is about 223.
    EXPECT_EQ(PixelAt(*target, 2, 3)[0], 0);  // the sample has dropped below 242 / 255
    EXPECT_EQ(PixelAt(*target, 7, 3)[0], 0);
}
