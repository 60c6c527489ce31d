// Fitting the portrait picture to desktops and windows, and window pixels back to screen pixels.
#include <gtest/gtest.h>

#include "engine/window/WindowFit.h"

using namespace Engine;

TEST(WindowFit, TheWindowScaleFitsTheDesktopAndNeverGrowsPastOne) {
    struct Case {
        int width;
        int height;
        float scale;
    };
    for (const Case& c : {Case{1920, 1080, 0.5625f},  // a landscape desktop: the height decides
                          Case{1280, 2048, 1.0f},     // room enough: scale 1
                          Case{3840, 4000, 1.0f},     // more than enough: still 1
                          Case{540, 1920, 0.5f},      // the width decides
                          Case{0, 0, 1.0f / 1920.0f}}) {
        EXPECT_FLOAT_EQ(WindowFit::Scale(c.width, c.height, 1080, 1920), c.scale) << c.width << "x" << c.height;
    }
}

TEST(WindowFit, AResizedWindowKeepsTheAspectWithBarsOnTheOtherAxis) {
    struct Case {
        int width;
        int height;
        WindowRect viewport;
    };
    for (const Case& c : {Case{1080, 1920, {0, 0, 1080, 1920}}, Case{540, 960, {0, 0, 540, 960}},
                          Case{1000, 960, {230, 0, 540, 960}},  // wider: bars left and right
                          Case{540, 1200, {0, 120, 540, 960}},  // taller: bars above and below
                          Case{0, 0, {0, 0, 1, 1}}}) {
        EXPECT_EQ(WindowFit::Viewport(c.width, c.height, 1080, 1920), c.viewport) << c.width << "x" << c.height;
    }
}

TEST(WindowFit, WindowPixelsMapToScreenPixelsFromTheBottomLeft) {
    const WindowRect scaleOne{0, 0, 1080, 1920};
    EXPECT_EQ(WindowFit::ToScreen(0, 0, scaleOne, 1080, 1920), Vector2(0.5f, 1919.5f));
    EXPECT_EQ(WindowFit::ToScreen(1079, 1919, scaleOne, 1080, 1920), Vector2(1079.5f, 0.5f));
    const WindowRect half{230, 0, 540, 960};  // a wide window at half size
    EXPECT_EQ(WindowFit::ToScreen(230 + 269.5f, 479.5f, half, 1080, 1920), Vector2(540.0f, 960.0f));
    // Over the bars the pointer stays on the picture's edge.
    EXPECT_EQ(WindowFit::ToScreen(10, 2000, half, 1080, 1920), Vector2(0.0f, 0.0f));
}
