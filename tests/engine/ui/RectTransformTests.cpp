/*
 * Pins down the arithmetic that turns anchors, pivot, size delta and anchored position into a
 * rectangle and a local position, and the way back. Most tests hang a child under the fixture's
 * 400 x 200 parent, whose edges lie at -200, 200, -100 and 100, and read the result through rect()
 * or InParent. The others cover the size notifications, reparenting, world corners, rejected sizes
 * and copies. Except for the one test with a canvas, results are read straight after the setters,
 * with no update in between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/errors/Exception.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/resources/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/CanvasRig.h"

namespace {

using namespace Engine;

// A 400 x 200 parent rectangle centred on its pivot at the world origin: its rect is (-200, -100, 400, 200).
class RectTransformTest : public ::testing::Test {
protected:
    // The base of each derived fixture runs this first, so their constructors can already call
    // Child.
    RectTransformTest() {
        parent = RectTransform::Of(GameObject::Create("Parent"));
        parent->SetSizeDelta(Vector2(400, 200));
    }

    // Parents without keeping the world placement, so the child's local values stay as created and
    // each test sets only what it is about.
    Ref<RectTransform> Child(const char* name = "Child") {
        auto child = RectTransform::Of(GameObject::Create(name));
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }

    // The child's rectangle in its parent's space.
    static Rect InParent(const Ref<RectTransform>& child) {
        const Rect own = child->rect();
        const Vector3 local = child->transform()->localPosition();
        return Rect(own.x + local.x, own.y + local.y, own.width, own.height);
    }

    // Declared before the references, so it is constructed before them and destroyed after them.
    TestWorld world;
    Ref<RectTransform> parent;
};

// Compares field by field with float tolerance, so a failure tells which of the four values is
// off, and the remaining ones are still checked.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

struct PlacementCase {
    const char* name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 anchoredPosition;
    Vector2 sizeDelta;
    Rect rect;      // in the child's own space
    Vector2 local;  // the Transform's local position
};

class RectTransformPlacement : public RectTransformTest, public ::testing::WithParamInterface<PlacementCase> {};

// The size is the anchor span plus the size delta: Stretched gives 400 - 20 = 380 by 200 - 10 =
// 190. The pivot then decides where the rectangle lies around its own origin, so TopBar, with its
// pivot at the top, reaches from -40 to 0. The local position is the anchor reference point plus
// the anchored position: TopBar's anchors lie at y = 100, and 100 - 10 = 90.
TEST_P(RectTransformPlacement, AnchorsPivotAndSizeGiveTheRectangleAndTheLocalPosition) {
    const PlacementCase& c = GetParam();
    auto child = Child();
    child->SetAnchorMin(c.anchorMin);
    child->SetAnchorMax(c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetSizeDelta(c.sizeDelta);
    child->SetAnchoredPosition(c.anchoredPosition);

    ExpectRect(child->rect(), c.rect);
    const Vector3 local = child->transform()->localPosition();
    EXPECT_FLOAT_EQ(local.x, c.local.x);
    EXPECT_FLOAT_EQ(local.y, c.local.y);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectTransformPlacement,
    ::testing::Values(
        PlacementCase{
            "Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-50, -25, 100, 50}, {10, 20}},
        PlacementCase{"BottomLeftCorner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {100, 50}, {0, 0, 100, 50}, {-195, -95}},
        PlacementCase{"Stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-190, -95, 380, 190}, {0, 0}},
        PlacementCase{"TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 40}, {-200, -40, 400, 40}, {0, 90}},
        PlacementCase{"TopRightPivot", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {-50, -50, 50, 50}, {195, 95}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each offset is the distance of a corner from its own anchor: the lower left is (-200 + 10, -100
// + 20) = (-190, -80) and the upper right (200 - 30, 100 - 40) = (170, 60). Insets at the upper
// right are therefore negative.
TEST_F(RectTransformTest, OffsetsMoveTheEdgesInsideStretchedAnchors) {
    auto child = Child();
    child->SetAnchorMin(Vector2(0, 0));
    child->SetAnchorMax(Vector2(1, 1));
    child->SetOffsetMin(Vector2(10, 20));
    child->SetOffsetMax(Vector2(-30, -40));

    ExpectRect(InParent(child), Rect::MinMaxRect(-190, -80, 170, 60));
    EXPECT_EQ(child->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(child->offsetMax(), Vector2(-30, -40));
}

// Both anchors have x = 0, so the offsets alone give the width. Raising the right offset from 50
// to 150 must leave the left edge at -200 and move the right one to -50, as a fill bar needs. The
// height still comes from the vertical stretch.
TEST_F(RectTransformTest, AGrowingRightOffsetLengthensTheRectangleRightwardsOnly) {
    auto fill = Child();
    fill->SetAnchorMin(Vector2(0, 0));
    fill->SetAnchorMax(Vector2(0, 1));
    fill->SetPivot(Vector2(0, 0.5f));
    fill->SetOffsetMin(Vector2(0, 0));
    fill->SetOffsetMax(Vector2(50, 0));
    fill->SetOffsetMax(Vector2(150, 0));

    ExpectRect(InParent(fill), Rect::MinMaxRect(-200, -100, -50, 100));
}

struct EdgeCase {
    const char* name;
    RectTransform::Edge edge;
    float inset;
    float size;
    // Low is the left or bottom edge and high the right or top one, whichever parent edge the
    // inset is measured from.
    float low;  // the child's edges along the edge's axis, in the parent's space
    float high;
};

class RectTransformEdges : public RectTransformTest, public ::testing::WithParamInterface<EdgeCase> {};

// The inset runs inwards from the chosen edge and the size continues in the same direction. Right:
// 200 - 10 = 190 is the high edge and 190 - 50 = 140 the low one. Left: -200 + 10 = -190 is the
// low edge and -140 the high one. The other axis is not checked.
TEST_P(RectTransformEdges, InsetAndSizeFromAParentEdgePlaceTheChildAlongThatAxis) {
    const EdgeCase& c = GetParam();
    auto child = Child();
    child->SetInsetAndSizeFromParentEdge(c.edge, c.inset, c.size);

    const Rect placed = InParent(child);
    const bool vertical = c.edge == RectTransform::Edge::Top || c.edge == RectTransform::Edge::Bottom;
    EXPECT_FLOAT_EQ(vertical ? placed.yMin() : placed.xMin(), c.low);
    EXPECT_FLOAT_EQ(vertical ? placed.yMax() : placed.xMax(), c.high);
}

INSTANTIATE_TEST_SUITE_P(Cases, RectTransformEdges,
                         ::testing::Values(EdgeCase{"Left", RectTransform::Edge::Left, 10, 50, -190, -140},
                                           EdgeCase{"Right", RectTransform::Edge::Right, 10, 50, 140, 190},
                                           EdgeCase{"Top", RectTransform::Edge::Top, 10, 30, 60, 90},
                                           EdgeCase{"Bottom", RectTransform::Edge::Bottom, 10, 30, -90, -60}),
                         [](const auto& info) { return std::string(info.param.name); });

// The anchors span half of 400, so a width of 300 needs a size delta of 300 - 200 = 100.
// Vertically they span the full 200, so a height of 50 needs 50 - 200 = -150. A negative delta is
// an ordinary value here.
TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsGivesThatSizeWhateverTheAnchorSpan) {
    auto child = Child();
    child->SetAnchorMin(Vector2(0.25f, 0));
    child->SetAnchorMax(Vector2(0.75f, 1));
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50);

    EXPECT_FLOAT_EQ(child->rect().width, 300);
    EXPECT_FLOAT_EQ(child->rect().height, 50);
    EXPECT_EQ(child->sizeDelta(), Vector2(100, -150));
}

// The new parent reaches from (-300, -150) to (300, 150). The child's width becomes 600 - 20 = 580
// starting at -300 + 10 = -290. Its height is the lower half, -150 to 0. None of the child's own
// values are set again after the parent grew.
TEST_F(RectTransformTest, AStretchedChildFollowsItsParentsNewSize) {
    auto child = Child();
    child->SetAnchorMin(Vector2(0, 0));
    child->SetAnchorMax(Vector2(1, 0.5f));
    child->SetPivot(Vector2(0, 0));
    child->SetSizeDelta(Vector2(-20, 0));
    child->SetAnchoredPosition(Vector2(10, 0));

    parent->SetSizeDelta(Vector2(600, 300));

    ExpectRect(InParent(child), Rect::MinMaxRect(-290, -150, 290, 0));
}

TEST_F(RectTransformTest, SizeChangesAreAnnouncedOnceEachAndOnlyWhenTheSizeChanges) {
    int raised = 0;
    auto token = parent->sizeChanged().Subscribe([&] { ++raised; });
    parent->SetSizeDelta(Vector2(400, 200));
    // A move changes the placement but not the size, so listeners must stay silent.
    parent->SetAnchoredPosition(Vector2(30, 30));
    EXPECT_EQ(raised, 0);
    parent->SetSizeDelta(Vector2(500, 200));
    EXPECT_EQ(raised, 1);
    parent->SetSizeDelta(Vector2(500, 200));
    EXPECT_EQ(raised, 1);
}

// A new rectangle already measures 100 x 100, so 200 x 100 is a real change even though no size
// was ever set on it.
TEST_F(RectTransformTest, TheFirstResizeOfANewRectangleIsAnnounced) {
    auto fresh = RectTransform::Of(GameObject::Create("Fresh"));
    int raised = 0;
    auto token = fresh->sizeChanged().Subscribe([&] { ++raised; });
    fresh->SetSizeDelta(Vector2(200, 100));
    EXPECT_EQ(raised, 1);
    fresh->SetSizeDelta(Vector2(200, 100));
    EXPECT_EQ(raised, 1);
}

TEST(RectTransformOnCanvas, AChildResizedThroughItsParentIsAnnouncedByTheCanvasUpdate) {
    UiTests::CanvasRig rig(1080, 1920);
    auto panel = rig.Element("Panel", {}, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    panel->SetSizeDelta(Vector2(300, 300));
    auto inner = rig.Element("Inner", panel);
    // Settles the initial sizes before the listener is attached; otherwise the first layout could
    // be counted too.
    Canvas::ForceUpdateCanvases();
    int raised = 0;
    auto token = inner->sizeChanged().Subscribe([&] { ++raised; });

    panel->SetSizeDelta(Vector2(400, 300));
    Canvas::ForceUpdateCanvases();
    // A second update without a new change must not announce the same resize again, hence the
    // expected count of 1.
    Canvas::ForceUpdateCanvases();

    EXPECT_EQ(raised, 1);
    EXPECT_FLOAT_EQ(inner->rect().width, 400);
}

// The anchor is the parent's corner at (-200, -100), so the anchored position is (-150 + 200, -60
// + 100) = (50, 40). The value has to follow the transform, not the last anchored position that
// was set.
TEST_F(RectTransformTest, ATransformMovedFromOutsideIsReadBackAsTheAnchoredPosition) {
    auto child = Child();
    child->SetAnchorMin(Vector2(0, 0));
    child->SetAnchorMax(Vector2(0, 0));

    child->transform()->SetLocalPosition(Vector3(-150, -60, 0));

    EXPECT_EQ(child->anchoredPosition(), Vector2(50, 40));
}

// A child anchored to its parent's bottom-left corner at (20, 10), and a 100 x 100 rectangle at (1000, 500).
class RectTransformReparenting : public RectTransformTest {
protected:
    // The child's pivot ends up at (-200 + 20, -100 + 10) = (-180, -90) in the world, because the
    // parent sits at the origin.
    RectTransformReparenting() {
        other = RectTransform::Of(GameObject::Create("Other"));
        other->transform()->SetPosition(Vector3(1000, 500, 0));
        other->SetSizeDelta(Vector2(100, 100));
        child = Child();
        child->SetAnchorMin(Vector2(0, 0));
        child->SetAnchorMax(Vector2(0, 0));
        child->SetAnchoredPosition(Vector2(20, 10));
    }
    Ref<RectTransform> other;
    Ref<RectTransform> child;
};

TEST_F(RectTransformReparenting, KeepingTheWorldPositionRecomputesTheAnchoredPosition) {
    const Vector3 before = child->transform()->position();

    child->transform()->SetParent(other->transform(), true);

    EXPECT_EQ(child->transform()->position(), before);
    // The anchor now is the other rectangle's bottom-left corner, at (950, 450) in the world; the child stays at
    // (-180, -90).
    EXPECT_EQ(child->anchoredPosition(), Vector2(-1130, -540));
}

// The same offset now counts from the new parent's corner at (950, 450), so the child jumps to
// (970, 460) in the world.
TEST_F(RectTransformReparenting, KeepingLocalValuesKeepsTheAnchoredPositionInTheNewParent) {
    child->transform()->SetParent(other->transform(), false);

    EXPECT_EQ(child->anchoredPosition(), Vector2(20, 10));
    EXPECT_EQ(child->transform()->position(), Vector3(970, 460, 0));
}

// The child's half size (5, 10) doubles to (10, 20) around the parent's position (100, 50), giving
// x 90 to 110 and y 30 to 70. The corners run clockwise from the bottom left, and callers index
// them by that order.
TEST_F(RectTransformTest, WorldCornersFollowTheParentsPlacementAndScale) {
    parent->transform()->SetPosition(Vector3(100, 50, 5));
    parent->transform()->SetLocalScale(Vector3(2, 2, 2));
    auto child = Child();
    child->SetSizeDelta(Vector2(10, 20));

    const auto corners = child->GetWorldCorners();

    EXPECT_EQ(corners[0], Vector3(90, 30, 5));
    EXPECT_EQ(corners[1], Vector3(90, 70, 5));
    EXPECT_EQ(corners[2], Vector3(110, 70, 5));
    EXPECT_EQ(corners[3], Vector3(110, 30, 5));
}

TEST_F(RectTransformTest, ASizeThatIsNotANumberIsAnArgumentErrorNamingIt) {
    auto child = Child();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    try {
        child->SetSizeDelta(Vector2(nan, 100));
        // FAIL returns from the test function, so a setter that accepts the value ends the test
        // here.
        FAIL() << "no error";
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "The size (NaN, 100) is not a number.");
        EXPECT_EQ(error.ParamName(), "value");
    }
    try {
        child->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, nan);
        FAIL() << "no error";
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "The size NaN is not a number.");
        // The parameter name differs from the first case because each setter reports its own
        // argument.
        EXPECT_EQ(error.ParamName(), "size");
    }
    // Both rejected calls must leave the size untouched: these are still the values the child was
    // created with.
    EXPECT_EQ(child->sizeDelta(), Vector2(100, 100));
}

}  // namespace

// The placement is stored relative to the anchors, so the copy adapts to its new parent: with a
// size delta of -40 its width is 600 - 40 = 560, while the anchored position and pivot stay those
// of the original.
TEST_F(RectTransformTest, ACopyUnderAParentOfAnotherSizeKeepsItsPlacementButNotTheListeners) {
    auto original = Child("Row");
    original->SetAnchorMin(Vector2(0, 1));
    original->SetAnchorMax(Vector2(1, 1));
    original->SetPivot(Vector2(0.5f, 1));
    original->SetSizeDelta(Vector2(-20, 50));
    original->SetAnchoredPosition(Vector2(0, -10));
    int heard = 0;
    original->sizeChanged().Subscribe([&] { ++heard; });
    auto wider = RectTransform::Of(GameObject::Create("Wider"));
    wider->SetSizeDelta(Vector2(600, 300));

    auto copy = Instantiate(original, wider->transform());
    copy->SetSizeDelta(Vector2(-40, 50));

    EXPECT_TRUE(ExactlyEqual(copy->anchoredPosition(), Vector2(0, -10)));
    EXPECT_TRUE(ExactlyEqual(copy->pivot(), Vector2(0.5f, 1)));
    EXPECT_TRUE(ExactlyEqual(copy->rect().size(), Vector2(560, 50)));
    EXPECT_EQ(heard, 0);
}
