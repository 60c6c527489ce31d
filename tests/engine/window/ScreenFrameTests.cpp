// The screen's picture: black without cameras, screen cameras in depth order, targeted cameras left out, the
// overlay canvases on top, and the size following the Screen.
#include <gtest/gtest.h>

#include <array>

#include "engine/loop/Screen.h"
#include "engine/objects/World.h"
#include "engine/ui/Canvas.h"
#include "engine/window/ScreenFrame.h"
#include "tests/engine/window/ScreenScene.h"

using namespace Engine;
using ScreenScene::PixelAt;

namespace {

using Pixel = std::array<int, 4>;
// Each test renders the screen into a texture and compares single pixels with these colours, given
// as 0 to 255 integers because PixelAt widens the bytes. Row 0 is the bottom of the picture. The
// expected alpha is 255 throughout, since the frame is opaque even where nothing is drawn.
constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kGreen{0, 255, 0, 255};

class ScreenFrameTest : public ::testing::Test {
protected:
    // The size is global and outlives the test, hence the reset in TearDown.
    void SetUp() override { Screen::SetSize(40, 80); }
    void TearDown() override { Screen::SetSize(1080, 1920); }

    // A camera made here has no target texture, so it draws to the screen; the default rect covers
    // all of it.
    static Ref<Camera> ClearingCamera(Color color, float depth, Rect rect = Rect(0, 0, 1, 1)) {
        auto camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(color);
        camera->SetDepth(depth);
        camera->SetRect(rect);
        return camera;
    }

    TestWorld world;
};

TEST_F(ScreenFrameTest, WithoutCamerasTheScreenIsBlackAtTheScreensSize) {
    Ref<RenderTexture> frame = ScreenFrame::Render();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width(), 40);
    EXPECT_EQ(frame->height(), 80);
    EXPECT_EQ(PixelAt(*frame, 20, 40), kBlack);
    // The last rendered frame stays available through texture(), as the same object and not a
    // copy.
    EXPECT_EQ(ScreenFrame::texture(), frame);

    Screen::SetSize(30, 60);
    EXPECT_EQ(ScreenFrame::Render()->width(), 30);
}

TEST_F(ScreenFrameTest, ScreenCamerasDrawLowestDepthFirstAndKeepNoTarget) {
    // Created before the red camera but with a higher depth: drawing in creation order would let
    // red cover it. Its rect starts at 0.5 * 40 = column 20.
    auto right = ClearingCamera(Color::blue, 2.0f, Rect(0.5f, 0, 0.5f, 1));
    auto whole = ClearingCamera(Color::red, 1.0f);
    auto own = ClearingCamera(Color::green, 5.0f);
    // At depth 5 this camera would turn the whole screen green if its target did not keep it out.
    own->SetTargetTexture(Object::Create<RenderTexture>(8, 8, 0));

    Ref<RenderTexture> frame = ScreenFrame::Render();

    EXPECT_EQ(PixelAt(*frame, 5, 40), kRed);
    EXPECT_EQ(PixelAt(*frame, 35, 40), kBlue);  // the later (deeper) camera over the earlier
    // A camera with a target is left out of the screen, so a target left behind by Render would
    // drop this one from the next frame.
    EXPECT_FALSE(right->targetTexture());
    EXPECT_FALSE(whole->targetTexture());
    EXPECT_EQ(own->targetTexture()->width(), 8);  // drawn only when asked, into its own texture
}

TEST_F(ScreenFrameTest, OverlayCanvasesDrawOverEveryCamera) {
    ClearingCamera(Color::red, 0.0f);
    auto root = GameObject::Create("Overlay");
    root->AddComponent<Canvas>();
    // Anchors up to 0.5 of 80 rows fill rows 0 to 39: row 10 is in the panel, row 70 above it.
    ScreenScene::Panel(root->GetComponent<RectTransform>(), Vector2(0, 0), Vector2(1, 0.5f), Color::green);

    Ref<RenderTexture> frame = ScreenFrame::Render();

    EXPECT_EQ(PixelAt(*frame, 20, 10), kGreen);
    EXPECT_EQ(PixelAt(*frame, 20, 70), kRed);
}

TEST_F(ScreenFrameTest, TheGameSceneShowsTheDiscUnderTheInterface) {
    // A tenth of the canvas's 1080 x 1920 reference size. The title bar starts at 0.9 * 192 =
    // 172.8, so row 186 lies inside it.
    Screen::SetSize(108, 192);
    ScreenScene::Build();
    Ref<RenderTexture> frame = ScreenFrame::Render();
    EXPECT_EQ(PixelAt(*frame, 54, 186), (Pixel{242, 230, 204, 255}));  // the title bar
    // The disc has a noise texture, so only a difference from the background is checked, not an
    // exact colour.
    EXPECT_NE(PixelAt(*frame, 54, 96), PixelAt(*frame, 2, 120));       // the disc stands out of the background
    // 0.35, 0.22 and 0.12 times 255 round to 89, 56 and 31.
    EXPECT_EQ(PixelAt(*frame, 2, 120), (Pixel{89, 56, 31, 255}));      // the game camera's clear colour
}

}  // namespace
