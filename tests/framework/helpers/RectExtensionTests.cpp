// Rectangle scaling about a pivot or the centre.
#include <gtest/gtest.h>

#include "engine/math/Rect.h"
#include "framework/helpers/RectExtension.h"

namespace RectExtension = Modules::General::RectExtension;
using Engine::Rect;

TEST(RectExtension, ScaleAboutTheCentre) {
    EXPECT_EQ(RectExtension::ScaleSizeBy(Rect(0, 0, 10, 10), 2), Rect(-5, -5, 20, 20));
    EXPECT_EQ(RectExtension::ScaleSizeBy(Rect(2, 4, 4, 8), 0.5f), Rect(3, 6, 2, 4));
}

TEST(RectExtension, ScaleAboutAPivot) {
    EXPECT_EQ(RectExtension::ScaleSizeBy(Rect(0, 0, 10, 10), 2, {0, 0}), Rect(0, 0, 20, 20));
    EXPECT_EQ(RectExtension::ScaleSizeBy(Rect(1, 1, 2, 2), 3, {1, 3}), Rect(1, -3, 6, 6));
    // A negative scale mirrors the rectangle through the pivot.
    EXPECT_EQ(RectExtension::ScaleSizeBy(Rect(0, 0, 2, 2), -1, {0, 0}), Rect(0, 0, -2, -2));
}
