#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/MeshUnlitKernel.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/CanvasRig.h"

namespace {

using namespace UiTests;

Ref<Texture2D> Checker(const std::vector<Color32>& texels, int width, int height) {
    auto texture = Object::Create<Texture2D>(width, height);
    texture->SetPixels32(texels);
    texture->SetFilterMode(FilterMode::Point);
    return texture;
}

// Bottom row red, green; top row blue, white.
Ref<Texture2D> FourColours() {
    return Checker(
        {Color32(255, 0, 0, 255), Color32(0, 255, 0, 255), Color32(0, 0, 255, 255), Color32(255, 255, 255, 255)}, 2, 2);
}

// Expects the pixels [x0, x1) x [y0, y1) drawn in colour and the black ones just outside each edge untouched.
void ExpectDrawnExactly(const RenderTexture& picture, int x0, int y0, int x1, int y1, Pixel colour) {
    EXPECT_EQ(PixelAt(picture, x0, y0), colour);
    EXPECT_EQ(PixelAt(picture, x1 - 1, y1 - 1), colour);
    EXPECT_EQ(PixelAt(picture, x0 - 1, y0), kBlack);
    EXPECT_EQ(PixelAt(picture, x1, y0), kBlack);
    EXPECT_EQ(PixelAt(picture, x0, y0 - 1), kBlack);
    EXPECT_EQ(PixelAt(picture, x0, y1), kBlack);
}

TEST(ImageDrawing, ASolidImageCoversExactlyItsPixelRectangle) {
    SmallScreen screen;
    screen.ImageAt("Box", 10, 20, 30, 40)->SetColor(Color::red);

    ExpectDrawnExactly(screen.Render(), 10, 20, 40, 60, kRed);
}

TEST(ImageDrawing, LaterSiblingsDrawOverEarlierOnes) {
    SmallScreen screen;
    screen.ImageAt("Under", 0, 0, 50, 50)->SetColor(Color::red);
    screen.ImageAt("Over", 25, 25, 50, 50)->SetColor(Color::green);
    const RenderTexture& picture = screen.Render();

    EXPECT_EQ(PixelAt(picture, 10, 10), kRed);
    EXPECT_EQ(PixelAt(picture, 30, 30), kGreen);
}

struct GroupCase {
    const char* name;
    float outer;
    float inner;
    bool innerIgnoresParents;
    int expected;  // the white image's channel over black
};

class CanvasGroupAlpha : public ::testing::TestWithParam<GroupCase> {};

TEST_P(CanvasGroupAlpha, GroupsMultiplyTheAlphaOfEverythingBelowThem) {
    const GroupCase& c = GetParam();
    SmallScreen screen;
    auto outer = screen.Element("Outer");
    auto outerGroup = outer->gameObject()->AddComponent<CanvasGroup>();
    outerGroup->SetAlpha(c.outer);
    auto inner = screen.Element("Inner", outer);
    auto innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
    innerGroup->SetAlpha(c.inner);
    innerGroup->SetIgnoreParentGroups(c.innerIgnoresParents);
    screen.ImageAt("White", 0, 0, 200, 100, inner);

    const Pixel pixel = PixelAt(screen.Render(), 100, 50);

    EXPECT_EQ(pixel[0], c.expected);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(inner->gameObject()), c.innerIgnoresParents ? c.inner : c.outer * c.inner);
}

INSTANTIATE_TEST_SUITE_P(Cases, CanvasGroupAlpha,
                         ::testing::Values(GroupCase{"Opaque", 1, 1, false, 255},
                                           GroupCase{"Half", 0.5f, 1, false, 128},
                                           GroupCase{"HalfOfHalf", 0.5f, 0.5f, false, 64},
                                           GroupCase{"IgnoringParents", 0.5f, 1, true, 255},
                                           GroupCase{"Hidden", 0, 1, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasGroup, InteractableAndRaycastBlockingAreAndedUpToAGroupIgnoringItsParents) {
    SmallScreen screen;
    auto outer = screen.Element("Outer");
    outer->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    auto inner = screen.Element("Inner", outer);
    auto innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
    innerGroup->SetBlocksRaycasts(false);

    EXPECT_FALSE(CanvasGroup::IsInteractable(inner->gameObject()));
    EXPECT_FALSE(CanvasGroup::BlocksRaycasts(inner->gameObject()));
    EXPECT_TRUE(CanvasGroup::BlocksRaycasts(outer->gameObject()));
    innerGroup->SetIgnoreParentGroups(true);
    EXPECT_TRUE(CanvasGroup::IsInteractable(inner->gameObject()));
}

struct FillCase {
    const char* name;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    std::vector<std::array<int, 2>> lit;   // pixels of the 80 x 80 image drawn white
    std::vector<std::array<int, 2>> dark;  // and left black
};

class ImageFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(ImageFill, TheFillAmountDrawsThatPartFromTheOrigin) {
    const FillCase& c = GetParam();
    SmallScreen screen;
    auto image = screen.ImageAt("Fill", 0, 0, 80, 80);
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillClockwise(c.clockwise);
    image->SetFillAmount(c.amount);
    const RenderTexture& picture = screen.Render();

    for (const auto& at : c.lit) EXPECT_EQ(PixelAt(picture, at[0], at[1]), kWhite) << at[0] << ", " << at[1];
    for (const auto& at : c.dark) EXPECT_EQ(PixelAt(picture, at[0], at[1]), kBlack) << at[0] << ", " << at[1];
}

using Fill = Image::FillMethod;
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageFill,
    ::testing::Values(
        FillCase{"HorizontalFromLeft", Fill::Horizontal, 0, true, 0.5f, {{0, 40}, {39, 40}}, {{40, 40}, {79, 40}}},
        FillCase{"HorizontalFromRight", Fill::Horizontal, 1, true, 0.25f, {{60, 10}, {79, 70}}, {{59, 10}, {0, 10}}},
        FillCase{"VerticalFromTop", Fill::Vertical, 1, true, 0.25f, {{40, 60}, {40, 79}}, {{40, 59}, {40, 0}}},
        FillCase{"RadialQuarterFromTopClockwise",
                 Fill::Radial360,
                 2,
                 true,
                 0.25f,
                 {{60, 60}, {41, 78}},
                 {{20, 60}, {60, 20}, {20, 20}}},
        FillCase{"RadialQuarterFromTopCounterClockwise",
                 Fill::Radial360,
                 2,
                 false,
                 0.25f,
                 {{20, 60}, {38, 78}},
                 {{60, 60}, {20, 20}}},
        FillCase{"RadialThreeQuartersFromBottom",
                 Fill::Radial360,
                 0,
                 true,
                 0.75f,
                 {{20, 20}, {20, 60}, {60, 60}},
                 {{60, 20}}},
        FillCase{"Radial180HalfFromBottom", Fill::Radial180, 0, true, 0.5f, {{20, 40}}, {{60, 40}}},
        FillCase{"Radial90HalfFromBottomLeft", Fill::Radial90, 0, true, 0.5f, {{10, 60}}, {{60, 10}}},
        FillCase{"Empty", Fill::Radial360, 0, true, 0.0f, {}, {{40, 40}, {10, 10}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImageDrawing, TheSpritesTexelsAreDrawnOverTheRectangle) {
    SmallScreen screen;
    // Bottom row red, green; top row blue, white.
    auto texture = Checker(
        {Color32(255, 0, 0, 255), Color32(0, 255, 0, 255), Color32(0, 0, 255, 255), Color32(255, 255, 255, 255)}, 2, 2);
    auto image = screen.ImageAt("Picture", 100, 0, 40, 40);
    image->SetSprite(Sprite::Create(texture));
    const RenderTexture& picture = screen.Render();

    EXPECT_EQ(PixelAt(picture, 105, 5), kRed);
    EXPECT_EQ(PixelAt(picture, 135, 5), kGreen);
    EXPECT_EQ(PixelAt(picture, 105, 35), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(PixelAt(picture, 135, 35), kWhite);
}

TEST(ImageDrawing, ASlicedImageKeepsItsBorderWideWhateverItsSize) {
    SmallScreen screen;
    // A 3 x 3 sprite whose one-texel border is red round a green middle, drawn at 10 units per texel.
    std::vector<Color32> texels(9, Color32(255, 0, 0, 255));
    texels[4] = Color32(0, 255, 0, 255);
    auto sprite =
        Sprite::Create(Checker(texels, 3, 3), Rect(0, 0, 3, 3), Vector2(0.5f, 0.5f), 10.0f, Vector4(1, 1, 1, 1));
    auto image = screen.ImageAt("Panel", 0, 0, 150, 60);
    image->SetSprite(sprite);
    image->SetType(Image::Type::Sliced);
    const RenderTexture& picture = screen.Render();

    // The canvas's 100 reference pixels per unit make one sprite texel ten canvas units.
    EXPECT_EQ(PixelAt(picture, 9, 30), kRed);
    EXPECT_EQ(PixelAt(picture, 10, 30), kGreen);
    EXPECT_EQ(PixelAt(picture, 139, 30), kGreen);
    EXPECT_EQ(PixelAt(picture, 140, 30), kRed);
    EXPECT_EQ(PixelAt(picture, 75, 55), kRed);

    image->SetFillCenter(false);
    EXPECT_EQ(PixelAt(screen.Render(), 75, 30), kBlack);
}

TEST(ImageDrawing, AMaterialOverrideShadesTheImageWithItsKernel) {
    SmallScreen screen;
    auto image = screen.ImageAt("Tinted", 0, 0, 50, 50);
    auto tint = Object::Create<Material>(MeshUnlitKernel::SharedShader());
    tint->SetColor("_Color", Color(0, 0, 1, 1));
    image->SetMaterial(tint);

    EXPECT_EQ(PixelAt(screen.Render(), 25, 25), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(tint->mainTexture(), nullptr);
}

TEST(ImageDrawing, ARawImageShowsItsUvRectangleOfAnyTexture) {
    SmallScreen screen;
    auto rect = screen.Element("Raw", {}, Vector2(0, 0), Vector2(0, 0));
    rect->SetPivot(Vector2(0, 0));
    rect->SetSizeDelta(Vector2(40, 40));
    auto raw = rect->gameObject()->AddComponent<RawImage>();
    raw->SetTexture(Checker(
        {Color32(255, 0, 0, 255), Color32(0, 255, 0, 255), Color32(0, 0, 255, 255), Color32(255, 255, 255, 255)}, 2,
        2));
    raw->SetUvRect(Rect(0.5f, 0, 0.5f, 0.5f));

    EXPECT_EQ(PixelAt(screen.Render(), 20, 20), kGreen);
}

TEST(ImageDrawing, ARectangleMaskClipsItsDescendantsToItsPixels) {
    SmallScreen screen;
    auto viewport = screen.Element("Viewport", {}, Vector2(0, 0), Vector2(0, 0));
    viewport->SetPivot(Vector2(0, 0));
    viewport->SetSizeDelta(Vector2(50, 50));
    viewport->SetAnchoredPosition(Vector2(20, 20));
    viewport->gameObject()->AddComponent<RectMask2D>();
    screen.ImageAt("Content", -20, -20, 200, 100, viewport);

    ExpectDrawnExactly(screen.Render(), 20, 20, 70, 70, kWhite);
}

TEST(Image, NativeSizeAndPreferredSizeAreTheSpritesSizeInCanvasUnits) {
    SmallScreen screen;
    auto texture = Object::Create<Texture2D>(64, 32);
    auto image = screen.ImageAt("Icon", 0, 0, 10, 10);
    image->SetSprite(Sprite::Create(texture, Rect(0, 0, 64, 32), Vector2(0.5f, 0.5f), 200.0f));

    image->SetNativeSize();

    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(32, 16));
    EXPECT_FLOAT_EQ(image->preferredWidth(), 32);
    EXPECT_FLOAT_EQ(image->preferredHeight(), 16);
}

TEST(Image, FillAmountIsClampedAndNotANumberIsEmpty) {
    SmallScreen screen;
    auto image = screen.ImageAt("Fill", 0, 0, 10, 10);
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
    image->SetFillAmount(std::nanf(""));
    EXPECT_FLOAT_EQ(image->fillAmount(), 0);
}

TEST(Graphic, ARaycastLandsInsideTheRectangleUnlessAGroupStopsRaycasts) {
    SmallScreen screen;
    auto image = screen.ImageAt("Button", 10, 10, 50, 20);
    Canvas::ForceUpdateCanvases();

    EXPECT_TRUE(image->Raycast(Vector2(30, 20), screen.camera));
    EXPECT_FALSE(image->Raycast(Vector2(70, 20), screen.camera));
    image->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_FALSE(image->Raycast(Vector2(30, 20), screen.camera));
}

}  // namespace
