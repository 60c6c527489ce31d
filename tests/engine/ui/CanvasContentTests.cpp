// Mesh effects, line graphics, particles under a canvas, and the canvases of other modes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/loop/Screen.h"
#include "engine/ui/CanvasRendering.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/UILineRenderer.h"
#include "tests/engine/particles/ParticleRenderRig.h"
#include "tests/engine/ui/CanvasRig.h"

namespace {

using namespace UiTests;

// Builds small interface scenes, renders them through a camera or straight onto a texture, and
// checks single pixels on either side of the expected edges. Except in the overlay test,
// SmallScreen gives a 200 x 100 picture in which canvas units are pixels and y counts upwards from
// the bottom. Render returns the camera's own texture, so a later Render draws over what an
// earlier reference shows, and the earlier pixels have to be checked first.
TEST(MeshEffects, AShadowDrawsACopyBehindTheGraphicMovedByTheDistance) {
    SmallScreen screen;
    auto box = screen.At("Box", 50, 50, 20, 20);
    box->AddComponent<Image>();
    auto shadow = box->AddComponent<Shadow>();
    shadow->SetEffectColor(Color::red);
    shadow->SetEffectDistance(Vector2(5, -5));
    const RenderTexture& picture = screen.Render();

    // The shadow covers x 55 to 75 and y 45 to 65, so this pixel lies in it but outside the box.
    EXPECT_EQ(PixelAt(picture, 72, 47), kRed);
    EXPECT_EQ(PixelAt(picture, 60, 60), kWhite);
    EXPECT_EQ(PixelAt(picture, 52, 67), kWhite);
    EXPECT_EQ(PixelAt(picture, 47, 60), kBlack);
}

TEST(MeshEffects, AnOutlineSurroundsTheGraphicAndFollowsItsSettings) {
    SmallScreen screen;
    auto box = screen.At("Box", 50, 50, 20, 20);
    box->AddComponent<Image>();
    auto outline = box->AddComponent<Outline>();
    outline->SetEffectColor(Color::red);
    // A distance of 3 widens the box from 50..70 to 47..73 on both axes, so the pixels at 48 and
    // 72 lie in the border, here at three of its corners.
    outline->SetEffectDistance(Vector2(3, 3));
    const RenderTexture& first = screen.Render();
    EXPECT_EQ(PixelAt(first, 48, 48), kRed);
    EXPECT_EQ(PixelAt(first, 72, 72), kRed);
    EXPECT_EQ(PixelAt(first, 48, 72), kRed);
    EXPECT_EQ(PixelAt(first, 60, 60), kWhite);

    outline->SetEffectColor(Color::blue);
    EXPECT_EQ(PixelAt(screen.Render(), 48, 48), kBlue);
    outline->SetEnabled(false);
    EXPECT_EQ(PixelAt(screen.Render(), 48, 48), kBlack);
}

TEST(UILineRenderer, RelativePointsSpanTheRectangle) {
    SmallScreen screen;
    auto line = screen.At("Line", 0, 0, 100, 40)->AddComponent<UILineRenderer>();
    line->SetRelativeSize(true);
    // Relative points are fractions of the 100 x 40 rectangle: y 0.5 is 20, and thickness 4 covers
    // 18 to 22, so rows 18 to 21 are white while 17 and 22 stay black.
    line->SetPoints({Vector2(0, 0.5f), Vector2(1, 0.5f)});
    line->SetLineThickness(4);
    const RenderTexture& picture = screen.Render();

    EXPECT_EQ(PixelAt(picture, 50, 18), kWhite);
    EXPECT_EQ(PixelAt(picture, 50, 21), kWhite);
    EXPECT_EQ(PixelAt(picture, 50, 17), kBlack);
    EXPECT_EQ(PixelAt(picture, 50, 22), kBlack);
    EXPECT_EQ(PixelAt(picture, 99, 20), kWhite);
    EXPECT_EQ(PixelAt(picture, 100, 20), kBlack);
}

TEST(UILineRenderer, AConnectedLineTurnsAtEveryPointAndALineListSkipsTheGaps) {
    SmallScreen screen;
    auto line = screen.At("Line", 20, 10, 100, 80)->AddComponent<UILineRenderer>();
    // Measured from the element's corner at (20, 10), the points land at (20, 10), (60, 10), (60,
    // 50) and (100, 50) on the picture.
    line->SetPoints({Vector2(0, 0), Vector2(40, 0), Vector2(40, 40), Vector2(80, 40)});
    line->SetLineThickness(6);
    const RenderTexture& connected = screen.Render();
    EXPECT_EQ(PixelAt(connected, 40, 10), kWhite);
    EXPECT_EQ(PixelAt(connected, 60, 30), kWhite);
    EXPECT_EQ(PixelAt(connected, 62, 12), kWhite);  // the joint's round corner
    EXPECT_EQ(PixelAt(connected, 80, 50), kWhite);

    // A list takes the points in pairs, first to second and third to fourth; the upright piece
    // between them, with pixel (60, 30), disappears.
    line->SetLineList(true);
    const RenderTexture& pairs = screen.Render();
    EXPECT_EQ(PixelAt(pairs, 40, 10), kWhite);
    EXPECT_EQ(PixelAt(pairs, 60, 30), kBlack);
    EXPECT_EQ(PixelAt(pairs, 80, 50), kWhite);
}

TEST(CanvasParticles, AParticleSystemUnderTheCanvasDrawsAtItsPlaceInTheCanvasOrder) {
    SmallScreen screen;
    screen.At("Back", 0, 0, 200, 100)->AddComponent<Image>()->SetColor(Color(0, 0, 1, 1));
    // The canvas plane lies 100 units ahead; one pixel there is this many world units.
    const float unit = 2.0f * 100.0f * std::tan(30.0f * Mathf::Deg2Rad) / 100.0f;
    auto system = ParticleTests::Particles({ParticleTests::At(Vector3(0, 0, 100), 40 * unit, Color::red)});
    ParticleTests::RendererOf(system)->SetSharedMaterial(ParticleTests::SolidParticleMaterial());
    // Parented after Back and before Front, which sets its place in the drawing order; true keeps
    // its world position. It sits at the picture's centre and spans 40 pixels, x 80 to 120, of
    // which Front covers the right half.
    system->transform()->SetParent(screen.canvas->transform(), true);
    screen.At("Front", 100, 0, 100, 100)->AddComponent<Image>()->SetColor(Color::white);
    const RenderTexture& picture = screen.Render();

    EXPECT_EQ(PixelAt(picture, 90, 50), kRed);
    EXPECT_EQ(PixelAt(picture, 110, 50), kWhite);
    EXPECT_EQ(PixelAt(picture, 60, 50), kBlue);

    // Outside the canvas the camera draws it with its own renderers, before every canvas.
    system->transform()->SetParent({}, true);
    EXPECT_EQ(PixelAt(screen.Render(), 90, 50), kBlue);
}

TEST(OverlayCanvas, OverlaysAreSizedToTheScreenAndDrawnOverATextureInPixels) {
    RenderTests::RenderWorld world;
    Screen::SetSize(100, 50);
    auto root = GameObject::Create("Overlay");
    auto canvas = root->AddComponent<Canvas>();
    auto panel = RectTransform::Of(GameObject::Create("Panel"));
    panel->transform()->SetParent(root->transform(), false);
    panel->SetAnchorMin(Vector2(0.5f, 0));
    panel->SetAnchorMax(Vector2(1, 1));
    // With no size added to the anchors the panel fills the right half, x 50 to 100, so column 49
    // is black and column 50 red.
    panel->SetSizeDelta(Vector2::zero);
    panel->gameObject()->AddComponent<Image>()->SetColor(Color::red);
    auto target = Object::Create<RenderTexture>(100, 50, 0);
    target->Clear(false, true, Color::black);

    CanvasRendering::DrawOverlays(target);

    EXPECT_EQ(canvas->GetComponent<RectTransform>()->rect().size(), Vector2(100, 50));
    EXPECT_EQ(PixelAt(*target, 49, 25), kBlack);
    EXPECT_EQ(PixelAt(*target, 50, 25), kRed);
    EXPECT_EQ(PixelAt(*target, 99, 49), kRed);
    // The screen size is static and outlasts the test, so it must not be left at 100 x 50 for
    // those that follow.
    Screen::SetSize(1080, 1920);
}

TEST(WorldSpaceCanvas, AWorldCanvasIsDrawnWhereItStandsByCamerasThatSeeItsLayer) {
    SmallScreen screen;
    screen.canvas->gameObject()->SetActive(false);
    auto root = GameObject::Create("World");
    auto canvas = root->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    auto rect = root->GetComponent<RectTransform>();
    rect->SetSizeDelta(Vector2(10, 10));
    rect->transform()->SetPosition(Vector3(0, 0, 50));
    root->AddComponent<Image>()->SetColor(Color::red);

    EXPECT_EQ(PixelAt(screen.Render(), 100, 50), kRed);
    root->SetLayer(5);
    // Clears bit 5 alone, so the camera keeps the other layers and loses the one the canvas was
    // just moved to.
    screen.camera->SetCullingMask(~(1 << 5));
    EXPECT_EQ(PixelAt(screen.Render(), 100, 50), kBlack);
}

}  // namespace
