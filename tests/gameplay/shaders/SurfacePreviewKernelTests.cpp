// The still drink's look: each picture mask filled with its own colour over the coffee, a finished drawing's paint
// in its liquids' colours, the bumps only where a liquid with a strength covers the drink, and nothing outside the
// disc.
#include <gtest/gtest.h>

#include <array>

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "gameplay/shaders/PreviewShaders.h"
#include "tests/gameplay/shaders/SurfaceShaderTestSupport.h"

namespace {

using Engine::Color;
using SurfaceShaderTests::MakeMask;
using SurfaceShaderTests::MakePaint;
using Rgba = std::array<int, 4>;

constexpr int kSide = 64;

class PreviewLook : public ::testing::Test {
protected:
    PreviewLook() {
        RegisterPreviewShaders();
        material = Engine::Object::Create<Engine::Material>(Engine::Shader::Find(PreviewShaders::SurfacePreview));
    }
    // The blit's byte colour at a pixel.
    Rgba At(int x, int y) {
        const auto pixels = target->colorBuffer();
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * kSide + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    void Blit() { Engine::Graphics::Blit(Engine::Ref<Engine::Texture>(), target, material); }

    SurfaceShaderTests::ShaderWorld world;
    Engine::Ref<Engine::Material> material;
    Engine::Ref<Engine::RenderTexture> target = Engine::Object::Create<Engine::RenderTexture>(kSide, kSide, 0);
};

// Left half of the disc masked for R, a band at the top for G.
TEST_F(PreviewLook, EachMaskShowsItsOwnColourOverTheCoffee) {
    material->SetTexture("_MaskR", MakeMask(kSide, kSide, [](int x, int) { return x < kSide / 2 ? 255 : 0; }));
    material->SetTexture("_MaskG", MakeMask(kSide, kSide, [](int, int y) { return y > 48 ? 255 : 0; }));
    material->SetColor("_MaskColorR", Color(1.0f, 1.0f, 1.0f, 1.0f));
    material->SetColor("_MaskColorG", Color(0.0f, 0.8f, 0.0f, 1.0f));
    Blit();
    const Rgba milk = At(20, 32);
    const Rgba green = At(40, 52);
    const Rgba coffee = At(44, 28);
    EXPECT_GT(milk[0], 220);
    EXPECT_GT(milk[2], 220);
    EXPECT_GT(green[1], 150);
    EXPECT_LT(green[0], 20);
    // The bare drink: the warm brown base.
    EXPECT_GT(coffee[0], coffee[1]);
    EXPECT_GT(coffee[1], coffee[2]);
    EXPECT_LT(coffee[0], 130);
    EXPECT_EQ(At(1, 1)[3], 0);  // outside the disc
    EXPECT_EQ(coffee[3], 255);
}

TEST_F(PreviewLook, AFinishedDrawingShowsItsPaintInItsLiquidsColours) {
    material->SetTexture("_Texture",
                         MakePaint(kSide, kSide, [](int x, int, int c) { return c == 1 && x < 32 ? 255 : 0; }));
    material->SetColor("_LiquidColorG", Color(0.9f, 0.2f, 0.6f, 1.0f));
    Blit();
    const Rgba painted = At(20, 32);
    EXPECT_NEAR(painted[0], 230, 12);
    EXPECT_NEAR(painted[1], 51, 12);
    EXPECT_NEAR(painted[2], 153, 12);
}

TEST_F(PreviewLook, BumpsShowOnlyUnderALiquidWithAStrength) {
    // A height ramp across the whole picture, a mask over its left half.
    material->SetTexture("_NormalMap", MakeMask(kSide, kSide, [](int x, int) { return static_cast<uint8_t>(x * 4); }));
    material->SetTexture("_MaskR", MakeMask(kSide, kSide, [](int x, int) { return x < kSide / 2 ? 255 : 0; }));
    material->SetColor("_MaskColorR", Color(0.6f, 0.6f, 0.6f, 1.0f));
    Blit();
    const Rgba flatMilk = At(20, 32);
    const Rgba flatCoffee = At(44, 32);
    material->SetVector("_MaskedNormalMapEffect", Engine::Vector4(1.0f, 0.0f, 0.0f, 0.0f));
    Blit();
    EXPECT_NE(At(20, 32), flatMilk);
    EXPECT_EQ(At(44, 32), flatCoffee);
}

}  // namespace
