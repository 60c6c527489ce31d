// Tests of the surface's display kernel: the disc, the liquid colours, the shown masks, waves and rim, and the
// mesh fragment stage agreeing with the blit.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKernel.h"
#include "gameplay/shaders/SurfaceResultKernel.h"
#include "tests/gameplay/shaders/SurfaceShaderTestSupport.h"

using namespace SurfaceShaderTests;

namespace {

// Draws a 64 x 64 surface through the display material and judges it by the target's bytes.
// Several tests keep one render as a reference, change a property on the same Display and compare
// whole pictures; others check single pixels against computed colours. Properties stay set from
// one render to the next, so the order of steps within a test matters. The last test shades the
// same points through the mesh stage and compares them with the blit.
constexpr int kSide = 64;

// The material and target are made as soon as a Display is declared, so each test declares its
// ShaderWorld first; the Display is then also destroyed before the world.
struct Display {
    Engine::Ref<Engine::Material> material =
        Engine::Object::Create<Engine::Material>(Engine::Shader::Find(SurfaceShaders::SurfaceResult));
    Engine::Ref<Engine::RenderTexture> target = Engine::Object::Create<Engine::RenderTexture>(kSide, kSide, 0);

    // The blit's source is plain black, since the paint is read from _Texture. The returned bytes
    // serve as a reference that outlasts later renders.
    std::vector<uint8_t> Render() const {
        Engine::Graphics::Blit(Engine::Texture2D::blackTexture(), target, material);
        return Bytes(*target);
    }
    // Reads whatever was drawn last, so Render must come first.
    std::vector<uint8_t> Centre() const { return PixelAt(*target, kSide / 2, kSide / 2); }
};

// Alpha stays 0; the amounts of liquid are in red, green and blue.
Engine::Ref<Engine::RenderTexture> UniformPaint(uint8_t r, uint8_t g, uint8_t b) {
    return MakePaint(kSide, kSide, [=](int, int, int c) { return c == 0 ? r : c == 1 ? g : c == 2 ? b : uint8_t{0}; });
}

void ExpectNear(const std::vector<uint8_t>& pixel, std::array<int, 4> expected, int tolerance) {
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(pixel[c], expected[c], tolerance) << "channel " << c;
}

}  // namespace

TEST(SurfaceResultKernel, BareSurfaceIsCoffeeBrownInsideTheDiscAndTransparentOutside) {
    ShaderWorld world;
    Display display;
    display.Render();
    ExpectNear(display.Centre(), {102, 61, 33, 255}, 1);  // (0.40, 0.24, 0.13)
    EXPECT_EQ(PixelAt(*display.target, 0, 0)[3], 0);
    EXPECT_EQ(PixelAt(*display.target, kSide - 1, kSide - 1)[3], 0);
    // The pixel's centre is about 0.477 from the middle in uv, so the disc must reach at least
    // that far. The corners above are about 0.70 away.
    EXPECT_EQ(PixelAt(*display.target, kSide / 2, 1)[3], 255);  // inside the disc near its edge
}

TEST(SurfaceResultKernel, PaintShowsItsLiquidColourByAmountTimesMultiplier) {
    ShaderWorld world;
    Display display;
    display.material->SetColor("_LiquidColorR", Engine::Color(0.9f, 0.8f, 0.7f, 1.0f));
    display.material->SetColor("_LiquidColorG", Engine::Color(0.0f, 0.6f, 0.0f, 1.0f));
    display.material->SetTexture("_Texture", UniformPaint(255, 0, 0));
    display.Render();
    ExpectNear(display.Centre(), {230, 204, 179, 255}, 1);

    // Half the amount with multiplier 2 is the full colour; with multiplier 1 halfway to the coffee.
    display.material->SetTexture("_Texture", UniformPaint(0, 128, 0));
    // 128 / 255 * 2 is just over 1, so the amount has to stop at the full colour, 0.6 * 255 = 153
    // in green.
    display.material->SetFloat("_PixelColorMultiplier", 2.0f);
    display.Render();
    ExpectNear(display.Centre(), {0, 153, 0, 255}, 1);
    display.material->SetFloat("_PixelColorMultiplier", 1.0f);
    display.Render();
    // The amount is 128 / 255 = 0.502: red 102 * 0.498 = 51, green 61 * 0.498 + 153 * 0.502 = 107,
    // blue 33 * 0.498 = 16.
    ExpectNear(display.Centre(), {51, 107, 16, 255}, 2);
}

TEST(SurfaceResultKernel, MaskNoneOrBlackShowsNothing) {
    ShaderWorld world;
    Display display;
    // Set before the reference render, so that afterwards only the masks and their intensity
    // differ.
    display.material->SetColor("_MaskColor", Engine::Color(1.0f, 1.0f, 0.0f, 1.0f));
    const auto plain = display.Render();
    display.material->SetTexture("_MaskR", Engine::Texture2D::blackTexture());
    display.material->SetTexture("_MaskNone", Engine::Texture2D::blackTexture());
    EXPECT_EQ(display.Render(), plain);
    display.material->SetTexture("_MaskR", MakeMask(kSide, kSide, [](int, int) { return uint8_t{255}; }));
    const auto shown = display.Render();
    EXPECT_NE(shown, plain);
    // A small mask is filtered up to the surface: all white, it shows the same.
    display.material->SetTexture("_MaskR", MakeMask(2, 2, [](int, int) { return uint8_t{255}; }));
    // Filtering between equal texels gives the same value everywhere, so the pictures can be
    // compared byte for byte.
    EXPECT_EQ(display.Render(), shown);
    display.material->SetFloat("_MaskIntensity", 0.0f);  // the blink's dark phase
    EXPECT_EQ(display.Render(), plain);
}

TEST(SurfaceResultKernel, ShownMaskIsTintedWhereItsLiquidIsMissing) {
    ShaderWorld world;
    Display display;
    display.material->SetColor("_MaskColor", Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    display.material->SetColor("_LiquidColorG", Engine::Color(0.0f, 0.0f, 1.0f, 1.0f));
    // The mask covers the left half; nothing is painted yet.
    display.material->SetTexture("_MaskG",
                                 MakeMask(kSide, kSide, [](int x, int) { return uint8_t(x < 32 ? 255 : 0); }));
    display.Render();
    // Both pixels are on one row, either side of the mask's edge at x = 32 and within 13 pixels of
    // the middle, so the disc's edge plays no part.
    const auto left = PixelAt(*display.target, 20, 32);
    const auto right = PixelAt(*display.target, 44, 32);
    EXPECT_GT(left[0], right[0] + 80);  // lighter toward white
    // Poured in full, the liquid hides its own mask.
    display.material->SetTexture("_Texture", UniformPaint(0, 255, 0));
    display.Render();
    // Pure blue is the liquid's own colour; any remaining white tint would lift red and green.
    ExpectNear(PixelAt(*display.target, 20, 32), {0, 0, 255, 255}, 2);
}

TEST(SurfaceResultKernel, WavesWithoutLifeChangeNothing) {
    ShaderWorld world;
    Display display;
    const auto calm = display.Render();
    // The third component decides whether a wave counts: zero here and negative in the second
    // entry, and both must leave the picture unchanged.
    std::vector<Engine::Vector4> waves(5, Engine::Vector4(0.5f, 0.5f, 0.0f, 4.0f));
    waves[1].z = -1.0f;
    display.material->SetVectorArray("_Wave", waves);
    EXPECT_EQ(display.Render(), calm);
    // The live wave is the third entry, with idle ones before and after it, so the kernel must
    // look past the first.
    waves[2].z = 1.0f;  // one live wave ripples the light
    display.material->SetVectorArray("_Wave", waves);
    EXPECT_NE(display.Render(), calm);
}

TEST(SurfaceResultKernel, RimCoefficientZeroIsFlat) {
    ShaderWorld world;
    Display display;
    display.material->SetFloat("_PerimeterCoeff", 0.0f);
    const auto flat = display.Render();
    // Must be read now, because the next Render overwrites the target.
    const auto centreFlat = display.Centre();
    display.material->SetFloat("_PerimeterCoeff", 2.0f);
    // This Render also draws the picture that the centre check below reads.
    EXPECT_NE(display.Render(), flat);
    EXPECT_EQ(display.Centre(), centreFlat);  // only the edge is raised
}

TEST(SurfaceResultKernel, NormalMapActsOnlyOnLiquidsWithAnEffect) {
    ShaderWorld world;
    Display display;
    display.material->SetTexture("_Texture", UniformPaint(255, 0, 0));
    const auto smooth = display.Render();
    // A grey normal map is read as heights: a ramp tilts the surface.
    display.material->SetTexture("_NormalMap", MakeMask(8, 8, [](int x, int) { return uint8_t(x * 30); }));
    EXPECT_EQ(display.Render(), smooth);
    // The components go with liquids R, G and B. Only R is painted, so strengths for G and B have
    // nothing to act on.
    display.material->SetVector("_MaskedNormalMapEffect", Engine::Vector4(0.0f, 1.0f, 1.0f, 0.0f));
    EXPECT_EQ(display.Render(), smooth);  // the painted liquid (R) has no effect
    display.material->SetVector("_MaskedNormalMapEffect", Engine::Vector4(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_NE(display.Render(), smooth);
}

TEST(SurfaceResultKernel, SpecularOnlyWhenSwitchedOn) {
    ShaderWorld world;
    Display display;
    // The rim is raised before the reference render, so its shading is in both pictures and cannot
    // cause the final difference.
    display.material->SetFloat("_PerimeterCoeff", 3.0f);
    const auto matte = display.Render();
    display.material->SetFloat("_SpecIntensity", 1.0f);
    EXPECT_EQ(display.Render(), matte);
    // The intensity set above still holds; the switch is the only change.
    display.material->SetInt("_F_specular", 1);
    EXPECT_NE(display.Render(), matte);
}

TEST(SurfaceResultKernel, MeshFragmentMatchesTheBlitForAnUpwardSurface) {
    ShaderWorld world;
    Display display;
    display.material->SetColor("_LiquidColorR", Engine::Color(0.9f, 0.8f, 0.7f, 1.0f));
    // Red grows by 4 per column, so the sampled points carry different amounts, such as 40 at x =
    // 10 and 200 at x = 50, and a shifted uv would show.
    display.material->SetTexture(
        "_Texture", MakePaint(kSide, kSide, [](int x, int, int c) { return uint8_t(c == 0 ? x * 4 : 0); }));
    display.material->SetFloat("_PerimeterCoeff", 1.0f);
    display.Render();
    auto* mesh = dynamic_cast<Engine::MeshKernel*>(&display.material->shader()->kernel());
    // A null pointer would be used just below, so the test has to stop here.
    ASSERT_NE(mesh, nullptr);
    const Engine::KernelContext context(*display.material, *display.target, 0, nullptr);
    // BeginDraw comes once, after all properties are set and before the first Shade.
    mesh->BeginDraw(context);
    // The last point is about 0.46 from the middle in uv, close to the raised rim; the others lie
    // further in.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{32, 32}, {10, 30}, {50, 40}, {33, 2}}) {
        SCOPED_TRACE(::testing::Message() << x << ", " << y);
        Engine::Fragment fragment;
        // The uv of the pixel's centre, the place the blit shades: (32 + 0.5) / 64 = 0.508.
        fragment.uv = Engine::Vector2((x + 0.5f) / kSide, (y + 0.5f) / kSide);
        fragment.normal = Engine::Vector3(0.0f, 1.0f, 0.0f);  // world up
        const Engine::Color shaded = mesh->Shade(context, fragment);
        const auto blit = PixelAt(*display.target, x, y);
        // Shade returns unrounded floats while the blit has stored bytes, hence the tolerance of
        // one step.
        EXPECT_NEAR(shaded.r * 255.0f, blit[0], 1.0f);
        EXPECT_NEAR(shaded.g * 255.0f, blit[1], 1.0f);
        EXPECT_NEAR(shaded.b * 255.0f, blit[2], 1.0f);
        EXPECT_FLOAT_EQ(shaded.a, 1.0f);
    }
}
