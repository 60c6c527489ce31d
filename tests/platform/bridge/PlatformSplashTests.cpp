// A splash slot's label as the build settings list it.
#include <gtest/gtest.h>

#include "platform/bridge/PlatformSplash.h"

using Modules::General::PlatformSplash;
using Modules::General::PlatformSplashOrientation;

// The table builds slots with and without a size and compares their labels. Size and orientation
// enter the brackets only when they say something: a size needs both sides, and Universal is left
// out. The second test checks the both-sides rule directly, and what a slot built without a size
// holds.
TEST(PlatformSplash, TheLabelShowsTheDescriptionThenSizeAndOrientationInBrackets) {
    struct Case {
        PlatformSplash slot;
        const char* label;
    };
    // With 0 x 1920 and Universal nothing is left for the brackets, yet the space after "Phone"
    // stays. A description of blanks is dropped together with its space, giving "(640x480)".
    const Case cases[] = {
        {PlatformSplash("phone", "Phone", 1080, 1920, 1, PlatformSplashOrientation::Portrait),
         "Phone (1080x1920, Portrait)"},
        {PlatformSplash("tablet", "Tablet", 2048, 1536, 2, PlatformSplashOrientation::Universal), "Tablet (2048x1536)"},
        {PlatformSplash("tablet", "Tablet", 2, PlatformSplashOrientation::Landscape), "Tablet (Landscape)"},
        {PlatformSplash("any", "Phone", 0, 1920, 1, PlatformSplashOrientation::Universal), "Phone "},
        {PlatformSplash("blank", "  ", 640, 480, 0, PlatformSplashOrientation::Universal), "(640x480)"},
        {PlatformSplash("none", "", 0, PlatformSplashOrientation::Universal), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.slot.ToString(), c.label);
}

TEST(PlatformSplash, OnlyBothSidesMakeAFixedSize) {
    EXPECT_TRUE(PlatformSplash("a", "A", 1, 1, 0, PlatformSplashOrientation::Universal).HasFixedSize());
    EXPECT_FALSE(PlatformSplash("a", "A", 1, 0, 0, PlatformSplashOrientation::Universal).HasFixedSize());
    // This constructor takes no size: the 3 is the target device, and the width stays 0.
    const PlatformSplash slot("a", "A", 3, PlatformSplashOrientation::Portrait);
    EXPECT_EQ(slot.SerializedPropertyName(), "a");
    EXPECT_EQ(slot.TargetDevice(), 3);
    EXPECT_EQ(slot.Width(), 0);
    EXPECT_FALSE(slot.Texture());
}
