// The particle renderer as a player sees it: where the colour of a particle comes from, how big it is along
// its life, which particle covers which, which particles are drawn at all, and in which space they sit.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "tests/engine/particles/ParticleRenderRig.h"

using namespace Engine;
using namespace ParticleTests;

namespace {

// Covered pixels of row y: those that are not the black background.
int CoveredInRow(const RenderTexture& texture, int y) {
    // Alpha is left out because the background is opaque too. A black particle would count as
    // background, so callers use bright ones. The row must lie inside the texture.
    int covered = 0;
    for (int x = 0; x < texture.width(); ++x) {
        const Color32 c = PixelAt(texture, x, y);
        if (c.r != 0 || c.g != 0 || c.b != 0) ++covered;
    }
    return covered;
}

// The single alpha key holds 1 at all times, so only the colour changes along the life.
Gradient RedToBlue() {
    Gradient gradient;
    const std::array<GradientColorKey, 2> colors = {GradientColorKey(Color::red, 0.0f),
                                                    GradientColorKey(Color::blue, 1.0f)};
    const std::array<GradientAlphaKey, 1> alphas = {GradientAlphaKey(1.0f, 0.0f)};
    gradient.SetKeys(colors, alphas);
    return gradient;
}

}  // namespace

struct TintCase {
    const char* name;
    Color materialTint;
    Color startColor;
    bool colorOverLifetime;  // red to blue, read at half the particle's life
    std::array<int, 4> expected;
};

class ParticleTint : public ::testing::TestWithParam<TintCase> {};

// The camera shows 2 units on 8 pixels, so the one-unit particle covers pixels 2 to 5 in both
// directions and (4, 4) lies inside it. Its age is 5 of 10 s, which puts the gradient at half red,
// half blue.
TEST_P(ParticleTint, TheMaterialTintTheStartColourAndTheColourOverLifetimeMultiply) {
    const TintCase& c = GetParam();
    RenderTests::RenderWorld world;
    auto camera = OrthoCamera(8, 8, 1.0f);
    auto system = Particles({At(Vector3::zero, 1.0f, c.startColor)}, [&](ParticleSystem& s) {
        // The gradient is set in every case, even with the module off, so those cases also show
        // that a disabled module has no effect.
        s.colorOverLifetime().enabled = c.colorOverLifetime;
        s.colorOverLifetime().color = RedToBlue();
    });
    RendererOf(system)->SetSharedMaterial(SolidParticleMaterial(c.materialTint));
    EXPECT_EQ(RenderedAt(camera, 4, 4), c.expected);
}

// Expected bytes are the product of the sources times 255, rounded: 0.5 gives 128 and 0.25 gives
// 64. In "AllThree" red is 1 x 0.5 x 0.5 = 0.25, green is 0 because the gradient has none, and
// blue is 1 x 1 x 0.5. In "HalfTransparent" white at half strength over black gives 128, while the
// target's own alpha stays 255.
INSTANTIATE_TEST_SUITE_P(
    Sources, ParticleTint,
    ::testing::Values(
        TintCase{"Plain", Color::white, Color::white, false, {255, 255, 255, 255}},
        TintCase{"MaterialTint", Color(1.0f, 0.5f, 0.25f, 1.0f), Color::white, false, {255, 128, 64, 255}},
        TintCase{"StartColour", Color::white, Color(0.25f, 1.0f, 0.5f, 1.0f), false, {64, 255, 128, 255}},
        TintCase{"OverLifetime", Color::white, Color::white, true, {128, 0, 128, 255}},
        TintCase{"AllThree", Color(1.0f, 0.5f, 1.0f, 1.0f), Color(0.5f, 1.0f, 1.0f, 1.0f), true, {64, 0, 128, 255}},
        // Alpha from any source blends the particle over what is behind it.
        TintCase{"HalfTransparent", Color(1.0f, 1.0f, 1.0f, 0.5f), Color::white, false, {128, 128, 128, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParticleSystemRenderer, SizeOverLifetimeScalesTheStartSizeByAge) {
    RenderTests::RenderWorld world;
    auto camera = OrthoCamera(20, 20, 2.0f);  // 5 pixels per unit
    auto system = Particles({At(Vector3::zero, 2.0f, Color::white)});
    RendererOf(system)->SetSharedMaterial(SolidParticleMaterial());
    camera->Render();
    // Two units at 5 pixels each.
    EXPECT_EQ(CoveredInRow(*camera->targetTexture(), 10), 10);

    // From full size at birth to a fifth at the end: at half its life the particle is 0.6 of its start size.
    system->sizeOverLifetime().enabled = true;
    system->sizeOverLifetime().size = MinMaxCurve(1.0f, AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.2f));
    camera->Render();
    // 0.6 of the start size is 1.2 units, or 6 pixels. The particle was not set again: the size is
    // worked out from its age when it is drawn.
    EXPECT_EQ(CoveredInRow(*camera->targetTexture(), 10), 6);

    // A plain number replaces the whole curve with a constant.
    system->sizeOverLifetime().size = 0.0f;  // nothing left to draw
    camera->Render();
    EXPECT_EQ(CoveredInRow(*camera->targetTexture(), 10), 0);
}

// Both particles are half transparent, so the pixel tells the order: the one drawn first reaches
// 128 and is halved to 64 by the one drawn over it.
struct SortCase {
    ParticleSystemSortMode mode;
    std::array<int, 4> expected;  // the colour drawn last shows at 128, the one under it at 64
};

class ParticleSort : public ::testing::TestWithParam<SortCase> {};

// The two particles differ in depth, age and place in the list, so each mode has something to sort
// by. Both sit at the middle of the view and overlap at pixel (2, 2).
TEST_P(ParticleSort, TheSortModeDecidesWhichParticleCoversTheOther) {
    RenderTests::RenderWorld world;
    auto camera = OrthoCamera(4, 4, 1.0f);
    // Born first: the near, older green one; then the far, younger red one.
    auto system = Particles({At(Vector3(0, 0, -1), 1.0f, Color(0, 1, 0, 0.5f), 6.0f),
                             At(Vector3(0, 0, 1), 1.0f, Color(1, 0, 0, 0.5f), 1.0f)});
    RendererOf(system)->SetSharedMaterial(SolidParticleMaterial());
    RendererOf(system)->SetSortMode(GetParam().mode);
    EXPECT_EQ(RenderedAt(camera, 2, 2), GetParam().expected);
}

// None draws in list order, so red, the second, ends on top. Distance draws the far red one first
// and leaves green on top. OldestInFront puts green on top with its age of 6 s, YoungestInFront
// red with its 1 s.
INSTANTIATE_TEST_SUITE_P(Modes, ParticleSort,
                         ::testing::Values(SortCase{ParticleSystemSortMode::None, {128, 64, 0, 255}},
                                           SortCase{ParticleSystemSortMode::Distance, {64, 128, 0, 255}},
                                           SortCase{ParticleSystemSortMode::OldestInFront, {64, 128, 0, 255}},
                                           SortCase{ParticleSystemSortMode::YoungestInFront, {128, 64, 0, 255}}));

TEST(ParticleSystemRenderer, SortsBackToFrontByDefault) {
    RenderTests::RenderWorld world;
    EXPECT_EQ(GameObject::Create("Fx")->AddComponent<ParticleSystemRenderer>()->sortMode(),
              ParticleSystemSortMode::Distance);
}

// The sort mode is left at its default. Both particles have the same age, so only their distance
// can decide the order.
TEST(ParticleSystemRenderer, DistanceIsMeasuredFromTheCameraWhereverItStands) {
    RenderTests::RenderWorld world;
    auto camera = OrthoCamera(4, 4, 1.0f);
    auto system = Particles(
        {At(Vector3(0, 0, -1), 1.0f, Color(0, 1, 0, 0.5f)), At(Vector3(0, 0, 1), 1.0f, Color(1, 0, 0, 0.5f))});
    RendererOf(system)->SetSharedMaterial(SolidParticleMaterial());
    EXPECT_EQ(RenderedAt(camera, 2, 2), (std::array<int, 4>{64, 128, 0, 255}));  // green is nearer
    // From the other side red is nearer.
    camera->transform()->SetPositionAndRotation(Vector3(0, 0, 10), Quaternion::Euler(0, 180, 0));
    // Nothing about the particles has changed since the first picture, so the order has to be
    // worked out anew for each render from where the camera stands.
    EXPECT_EQ(RenderedAt(camera, 2, 2), (std::array<int, 4>{128, 64, 0, 255}));
}

// hide is a plain function pointer, so a case can only use a lambda without captures; everything
// it needs comes in through the two parameters.
struct HiddenCase {
    const char* name;
    void (*hide)(ParticleSystem& system, Camera& camera);
};

class HiddenParticles : public ::testing::TestWithParam<HiddenCase> {};

// Each case takes a particle that is visibly drawn, changes one thing and renders again with the
// same camera.
TEST_P(HiddenParticles, DrawNothing) {
    RenderTests::RenderWorld world;
    auto camera = OrthoCamera(4, 4, 1.0f);
    auto system = Particles({At(Vector3::zero, 2.0f, Color::white)});
    RendererOf(system)->SetSharedMaterial(SolidParticleMaterial());
    // Without this check a particle that was never visible would pass every case. At size 2 it
    // fills the whole view, so any pixel would do.
    ASSERT_EQ(RenderedAt(camera, 1, 1), (std::array<int, 4>{255, 255, 255, 255}));
    GetParam().hide(*system, *camera);
    EXPECT_EQ(RenderedAt(camera, 1, 1), (std::array<int, 4>{0, 0, 0, 255}));
}

// Each case breaks a different condition for drawing. "SystemDestroyed" removes only the
// ParticleSystem component: the renderer stays on its object and must cope with having no system
// to read from. "NoMaterial" likewise leaves live particles and an enabled renderer.
INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenParticles,
    ::testing::Values(
        HiddenCase{"RendererDisabled",
                   [](ParticleSystem& s, Camera&) { RendererOf(Ref<ParticleSystem>(&s))->SetEnabled(false); }},
        HiddenCase{"ObjectInactive", [](ParticleSystem& s, Camera&) { s.gameObject()->SetActive(false); }},
        HiddenCase{"LayerNotInTheCullingMask",
                   [](ParticleSystem& s, Camera& camera) {
                       s.gameObject()->SetLayer(5);
                       // Clears bit 5 and keeps all the others, so the object's layer is the only
                       // one left out.
                       camera.SetCullingMask(~(1 << 5));
                   }},
        HiddenCase{"ParticlesCleared", [](ParticleSystem& s, Camera&) { s.Clear(); }},
        HiddenCase{"SystemDestroyed",
                   [](ParticleSystem& s, Camera&) { Object::DestroyImmediate(Ref<ParticleSystem>(&s)); }},
        HiddenCase{"NoMaterial",
                   [](ParticleSystem& s, Camera&) { RendererOf(Ref<ParticleSystem>(&s))->SetSharedMaterial({}); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Both objects are moved after their particles were placed, so the picture shows which particles
// follow. Pixel rows count upwards: row 7 is the top of the view.
TEST(ParticleSystemRenderer, LocalParticlesMoveWithTheirObjectWorldParticlesStay) {
    RenderTests::RenderWorld world;
    auto camera = OrthoCamera(8, 8, 2.0f);  // 2 pixels per unit; pixel i's centre is at (i + 0.5) / 2 - 2
    // The lambda runs after the rig has chosen world space, so it overrides that choice.
    auto local = Particles({At(Vector3(-0.25f, 0.75f, 0.0f), 1.0f, Color::red)},
                           [](ParticleSystem& s) { s.main().simulationSpace = ParticleSystemSimulationSpace::Local; });
    auto inWorld = Particles({At(Vector3::zero, 1.0f, Color::green)});
    RendererOf(local)->SetSharedMaterial(SolidParticleMaterial());
    RendererOf(inWorld)->SetSharedMaterial(SolidParticleMaterial());
    // The scale moves the local particle to (-1.5, 1.5) but leaves it one unit wide.
    local->transform()->SetPosition(Vector3(-1.0f, 0.0f, 0.0f));
    // The object's transform applies to the particle's position: -0.25 x 2 - 1 = -1.5 across and
    // 0.75 x 2 = 1.5 up.
    local->transform()->SetLocalScale(Vector3(2, 2, 2));
    inWorld->transform()->SetPosition(Vector3(1.0f, -1.0f, 0.0f));
    camera->Render();
    const RenderTexture& picture = *camera->targetTexture();
    // The red square spans -2 to -1 across and 1 to 2 up; this pixel's centre is (-1.75, 1.75).
    EXPECT_EQ(Channels(PixelAt(picture, 0, 7)), (std::array<int, 4>{255, 0, 0, 255}));
    // Centre (-0.75, 1.75) would be red if the scale had also doubled the particle's width, to
    // -2.5 to -0.5.
    EXPECT_EQ(Channels(PixelAt(picture, 2, 7)), (std::array<int, 4>{0, 0, 0, 255}));
    // Centre (0.25, 0.25) is within the green square, still around the origin.
    EXPECT_EQ(Channels(PixelAt(picture, 4, 4)), (std::array<int, 4>{0, 255, 0, 255}));
    // Centre (1.25, -1.25) would be green if the particle had followed its object to (1, -1).
    EXPECT_EQ(Channels(PixelAt(picture, 6, 1)), (std::array<int, 4>{0, 0, 0, 255}));
}

TEST(ParticleSystemRenderer, StartsWithTheSharedDefaultParticleMaterial) {
    RenderTests::RenderWorld world;
    auto first = GameObject::Create("A")->AddComponent<ParticleSystemRenderer>();
    auto second = GameObject::Create("B")->AddComponent<ParticleSystemRenderer>();
    ASSERT_TRUE(first->sharedMaterial());
    // Both renderers must hold the very same material object, not two equal ones.
    EXPECT_TRUE(first->sharedMaterial() == second->sharedMaterial());
    EXPECT_EQ(first->sharedMaterial()->name(), "Default-Particle");
    EXPECT_TRUE(first->sharedMaterial()->shader() == ParticleUnlitKernel::SharedShader());
    // A renderer's own copy takes the game's tint without touching the others.
    first->material()->SetColor("_MainColor", Color::red);
    // Read through the second renderer, which still holds the shared default: had material()
    // handed out the shared one, the red would show up here.
    EXPECT_EQ(second->sharedMaterial()->GetColor("_MainColor"), Color::white);
}
