#include <gtest/gtest.h>

#include <string>

#include "engine/loop/Screen.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/CanvasRig.h"

namespace {

using namespace UiTests;

struct ScaleCase {
    const char* name;
    Vector2 screen;
    Vector2 reference;
    CanvasScaler::ScreenMatchMode mode;
    float match;
    float scale;
};

class CanvasScalerModes : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScalerModes, TheReferenceResolutionScalesToTheScreen) {
    const ScaleCase& c = GetParam();
    CanvasRig rig(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y), c.reference, c.match);
    rig.scaler->SetScreenMatchMode(c.mode);

    EXPECT_FLOAT_EQ(rig.canvas->scaleFactor(), c.scale);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(rig.canvasRect()->rect().width, c.screen.x / c.scale);
    EXPECT_FLOAT_EQ(rig.canvasRect()->rect().height, c.screen.y / c.scale);
}

using Match = CanvasScaler::ScreenMatchMode;
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasScalerModes,
    ::testing::Values(
        ScaleCase{"TallPhoneMatchingWidth", {1080, 2340}, {1080, 1920}, Match::MatchWidthOrHeight, 0, 1},
        ScaleCase{"TallPhoneMatchingHeight", {1080, 2340}, {1080, 1920}, Match::MatchWidthOrHeight, 1, 1.21875f},
        ScaleCase{
            "HalfMatchIsTheGeometricMean", {2160, 1920}, {1080, 1920}, Match::MatchWidthOrHeight, 0.5f, 1.41421354f},
        ScaleCase{"SmallerPhone", {720, 1280}, {1080, 1920}, Match::MatchWidthOrHeight, 0, 2.0f / 3.0f},
        ScaleCase{"Expand", {1080, 2340}, {1080, 1920}, Match::Expand, 0, 1},
        ScaleCase{"Shrink", {1080, 2340}, {1080, 1920}, Match::Shrink, 0, 1.21875f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasScaler, ConstantPixelSizeUsesItsOwnFactor) {
    CanvasRig rig(1080, 1920);
    rig.scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    rig.scaler->SetScaleFactor(2);
    EXPECT_FLOAT_EQ(rig.canvas->scaleFactor(), 2);
    rig.scaler->SetEnabled(false);
    EXPECT_FLOAT_EQ(rig.canvas->scaleFactor(), 1);
}

TEST(CanvasScaler, ConstantPhysicalSizeFollowsTheScreensDotsPerInch) {
    CanvasRig rig(1080, 1920);
    rig.scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPhysicalSize);
    Screen::SetDpi(432);

    EXPECT_FLOAT_EQ(rig.canvas->scaleFactor(), 6);  // 432 dots per inch over 72 points
    EXPECT_FLOAT_EQ(rig.canvas->referencePixelsPerUnit(), 75);
}

class CanvasPixelRect : public ::testing::TestWithParam<float> {};

TEST_P(CanvasPixelRect, AnchorsOfTheScreenGiveThePixelRectangleWhateverTheMatch) {
    CanvasRig rig(1080, 2340, Vector2(1080, 1920), GetParam());
    auto area = rig.Element("SafeArea", {}, Vector2(0, 0.0427f), Vector2(1, 0.9573f));

    EXPECT_EQ(rig.PixelRect(area), (std::array<int, 4>{0, 100, 1080, 2240}));
}

INSTANTIATE_TEST_SUITE_P(Matches, CanvasPixelRect, ::testing::Values(0.0f, 1.0f));

TEST(Canvas, ScreenPointsMapToLocalPointsOfARectangleAndBack) {
    CanvasRig rig(1080, 2340, Vector2(1080, 1920), 1.0f);
    auto panel = rig.Element("Panel", {}, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    panel->SetSizeDelta(Vector2(200, 100));
    panel->SetAnchoredPosition(Vector2(100, 0));
    Canvas::ForceUpdateCanvases();

    // The panel's pivot sits 100 canvas units right of the centre: 121.875 pixels at this scale.
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, Vector2(540 + 121.875f, 1170),
                                                                         rig.camera, local));
    EXPECT_NEAR(local.x, 0, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, Vector2(540, 1170 + 24.375f),
                                                                         rig.camera, local));
    EXPECT_NEAR(local.x, -100, 1e-3f);
    EXPECT_NEAR(local.y, 20, 1e-3f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(panel, Vector2(560, 1170), rig.camera));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(panel, Vector2(530, 1170), rig.camera));

    const Vector2 back = RectTransformUtility::WorldToScreenPoint(rig.camera, panel->transform()->position());
    EXPECT_NEAR(back.x, 540 + 121.875f, 1e-2f);
    EXPECT_NEAR(back.y, 1170, 1e-2f);
}

TEST(Canvas, ElementsHaveWorldPositionsSoOneCanFlyToAnotherParent) {
    CanvasRig rig(1080, 1920);
    auto from = rig.Element("From", {}, Vector2(0, 0), Vector2(0, 0));
    auto to = rig.Element("To", {}, Vector2(1, 1), Vector2(1, 1));
    auto icon = rig.Element("Icon", from, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    icon->SetSizeDelta(Vector2(50, 50));
    Canvas::ForceUpdateCanvases();
    const Vector3 start = icon->transform()->position();

    icon->transform()->SetParent(to->transform(), true);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(icon->transform()->position(), start);
    EXPECT_EQ(rig.PixelRect(icon), (std::array<int, 4>{-25, -25, 25, 25}));

    icon->transform()->SetPosition(to->transform()->position());
    EXPECT_EQ(icon->anchoredPosition(), Vector2::zero);
    EXPECT_EQ(rig.PixelRect(icon), (std::array<int, 4>{1055, 1895, 1105, 1945}));
}

TEST(Canvas, ACopyOfATemplateKeepsItsAnchoredPlacementInItsNewParent) {
    CanvasRig rig(1080, 1920);
    Resources::RegisterTemplate("Gui/Badge", [] {
        auto rect = RectTransform::Of(GameObject::Create("Badge"));
        rect->SetAnchorMin(Vector2(1, 1));
        rect->SetAnchorMax(Vector2(1, 1));
        rect->SetSizeDelta(Vector2(40, 40));
        rect->SetAnchoredPosition(Vector2(-30, -30));
        rect->gameObject()->AddComponent<Image>();
        return rect->gameObject();
    });
    auto panel = rig.Element("Panel", {}, Vector2(0, 0), Vector2(0, 0));
    panel->SetPivot(Vector2(0, 0));
    panel->SetSizeDelta(Vector2(200, 100));

    auto badge = RectTransform::Of(Instantiate(Resources::Load<GameObject>("Gui/Badge"), panel->transform()));

    EXPECT_EQ(badge->anchoredPosition(), Vector2(-30, -30));
    EXPECT_EQ(rig.PixelRect(badge), (std::array<int, 4>{150, 50, 190, 90}));
}

TEST(Canvas, ANestedCanvasOverridingTheSortingDrawsInItsOwnOrderUntilItIsRemoved) {
    CanvasRig rig(1080, 1920);
    auto first = rig.Element("First")->gameObject()->AddComponent<Image>();
    auto starObject = rig.Element("Star")->gameObject();
    auto star = starObject->AddComponent<Image>();
    auto last = rig.Element("Last")->gameObject()->AddComponent<Image>();
    auto nested = starObject->AddComponent<Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(5);
    Canvas::ForceUpdateCanvases();

    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(rig.canvas->renderOrder(), 0);
    EXPECT_EQ(nested->renderOrder(), 1);
    EXPECT_EQ(rig.canvas->GraphicsInDrawOrder(), (std::vector<Ref<Graphic>>{first, last}));
    EXPECT_EQ(star->sortingCanvas(), nested);
    EXPECT_EQ(star->depth(), 0);

    Object::DestroyImmediate(nested);
    Canvas::ForceUpdateCanvases();

    EXPECT_EQ(rig.canvas->GraphicsInDrawOrder(), (std::vector<Ref<Graphic>>{first, star, last}));
    EXPECT_EQ(star->sortingCanvas(), rig.canvas);
    EXPECT_EQ(star->depth(), 1);
    EXPECT_EQ(last->depth(), 2);
}

TEST(Canvas, ANestedCanvasWithoutOverrideDrawsInItsParentsOrder) {
    CanvasRig rig(1080, 1920);
    auto first = rig.Element("First")->gameObject()->AddComponent<Image>();
    auto inner = rig.Element("Inner")->gameObject();
    inner->AddComponent<Canvas>();
    auto second = inner->AddComponent<Image>();
    Canvas::ForceUpdateCanvases();

    EXPECT_EQ(rig.canvas->GraphicsInDrawOrder(), (std::vector<Ref<Graphic>>{first, second}));
    EXPECT_EQ(second->sortingCanvas(), rig.canvas);
}

TEST(Canvas, InactiveElementsAreNotDrawnAndHaveNoDepth) {
    CanvasRig rig(1080, 1920);
    auto shown = rig.Element("Shown")->gameObject()->AddComponent<Image>();
    auto hidden = rig.Element("Hidden")->gameObject()->AddComponent<Image>();
    hidden->gameObject()->SetActive(false);
    Canvas::ForceUpdateCanvases();

    EXPECT_EQ(rig.canvas->GraphicsInDrawOrder(), (std::vector<Ref<Graphic>>{shown}));
    EXPECT_EQ(hidden->depth(), -1);
}

}  // namespace
