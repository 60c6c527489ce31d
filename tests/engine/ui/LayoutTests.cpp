/*
 * Builds small UI hierarchies, lets the layout code size and place them, and compares the outcome
 * with rectangles worked out by hand. The group tests begin with LayoutScreen: GroupOf makes the
 * layout group and stores its rectangle, and Child then hangs children under that stored
 * rectangle, so GroupOf has to run first. Tests that compare PixelRect make no explicit canvas
 * update, while those that read rect() after a layout call Canvas::ForceUpdateCanvases or an
 * immediate rebuild beforehand. The parameterised suites keep their inputs and expected results
 * side by side in a case table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "tests/engine/ui/CanvasRig.h"

namespace {

using namespace UiTests;
using Box = std::array<int, 4>;  // left, bottom, right, top in pixels

// A 400 x 400 screen at scale 1 (canvas units are pixels) with a group rectangle whose bottom-left corner is at
// the origin.
struct LayoutScreen : CanvasRig {
    // Screen and reference resolution are equal, which is what gives the scale of 1 and lets
    // expected boxes be written as whole pixels.
    LayoutScreen() : CanvasRig(400, 400, Vector2(400, 400)) {}

    // Creates the rectangle with anchors and pivot at the bottom-left corner, so a child's
    // distance from the group's lower left is also its pixel position on the screen. It replaces
    // the stored group, so later Child calls go to the newest one. The component comes back typed,
    // ready for the settings of one test.
    template <class Group>
    Ref<Group> GroupOf(Vector2 size) {
        group = Element("Group", {}, Vector2(0, 0), Vector2(0, 0));
        group->SetPivot(Vector2(0, 0));
        group->SetSizeDelta(size);
        return group->gameObject()->AddComponent<Group>();
    }

    // A child of the group with the preferred size given (negative: none) and an arbitrary own size.
    Ref<RectTransform> Child(const std::string& name, float preferredWidth, float preferredHeight,
                             float flexibleWidth = -1) {
        auto child = Element(name, group, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
        // An odd size that no expected box contains: a child the layout failed to resize would
        // show up as 17 x 13.
        child->SetSizeDelta(Vector2(17, 13));
        auto element = child->gameObject()->AddComponent<LayoutElement>();
        element->SetPreferredWidth(preferredWidth);
        element->SetPreferredHeight(preferredHeight);
        // The default of -1 means no flexible size, so such a child claims no share of the spare
        // space by itself.
        element->SetFlexibleWidth(flexibleWidth);
        return child;
    }

    // Parent of whatever Child creates; empty until GroupOf has run.
    Ref<RectTransform> group;
};

struct RowCase {
    // Becomes the suffix of the test's name, so it must be unique within the table and free of
    // spaces and punctuation.
    const char* name;
    bool vertical;
    Vector2 size;
    // Needs at least two entries, because the test deactivates and erases index 1. It holds one
    // entry more than placed.
    std::vector<float> preferred;  // along the main axis; the second child is inactive
    std::vector<Box> placed;       // the active children, in order
};

class LayoutGroupRows : public ::testing::TestWithParam<RowCase> {};

// Traced for the vertical case: the padding is left 10, right 20, top 30, bottom 40, so children
// span x 10 to 280 and the first top is 400 - 30 = 370. Heights 50, 60 and 40 with gaps of 5 give
// 320-370, 255-315 and 210-250. The inactive child of 70 takes neither room nor a gap.
TEST_P(LayoutGroupRows, ActiveChildrenArePlacedInSiblingOrderWithSpacingAndPadding) {
    const RowCase& c = GetParam();
    LayoutScreen screen;
    Ref<HorizontalOrVerticalLayoutGroup> group;
    if (c.vertical) {
        group = screen.GroupOf<VerticalLayoutGroup>(c.size);
    } else {
        group = screen.GroupOf<HorizontalLayoutGroup>(c.size);
    }
    group->SetPadding(RectOffset{10, 20, 30, 40});
    // Expansion along the main axis is turned off so the children keep their preferred lengths. In
    // the vertical case 330 units lie inside the padding and 160 are used, which leaves 170 empty
    // below the last child.
    group->SetSpacing(5);
    (c.vertical ? group->SetChildForceExpandHeight(false) : group->SetChildForceExpandWidth(false));
    std::vector<Ref<RectTransform>> children;
    for (size_t i = 0; i < c.preferred.size(); ++i) {
        const float along = c.preferred[i];
        // The size across the main axis stays unset (-1); the expected boxes show the group
        // stretching children over the full padded breadth.
        children.push_back(screen.Child("Child" + std::to_string(i), c.vertical ? -1 : along, c.vertical ? along : -1));
    }
    // Deactivated only after its siblings exist, so it sits between active ones. Erasing it from
    // the vector as well keeps the remaining indices in step with c.placed.
    children[1]->gameObject()->SetActive(false);
    children.erase(children.begin() + 1);

    for (size_t i = 0; i < children.size(); ++i) {
        EXPECT_EQ(screen.PixelRect(children[i]), c.placed[i]) << children[i]->name();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutGroupRows,
                         ::testing::Values(RowCase{"Vertical",
                                                   true,
                                                   {300, 400},
                                                   {50, 70, 60, 40},
                                                   {{10, 320, 280, 370}, {10, 255, 280, 315}, {10, 210, 280, 250}}},
                                           RowCase{"Horizontal",
                                                   false,
                                                   {400, 300},
                                                   {50, 70, 60, 40},
                                                   {{10, 40, 60, 270}, {65, 40, 125, 270}, {130, 40, 170, 270}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Second moves to index 0 after both were created, so its 50 units come first, from 300 down to
// 250, and First follows with 100, down to 150. In creation order First would have taken 200 to
// 300.
TEST(LayoutGroup, MovingAChildInTheSiblingOrderMovesItInTheLayout) {
    LayoutScreen screen;
    screen.GroupOf<VerticalLayoutGroup>(Vector2(100, 300))->SetChildForceExpandHeight(false);
    auto first = screen.Child("First", -1, 100);
    auto second = screen.Child("Second", -1, 50);

    second->transform()->SetSiblingIndex(0);

    EXPECT_EQ(screen.PixelRect(second), (Box{0, 250, 100, 300}));
    EXPECT_EQ(screen.PixelRect(first), (Box{0, 150, 100, 250}));
}

// The preferred widths take 100 + 50 of 300. The spare 150 is split 1 : 2, giving 50 and 100, so
// both children end up 150 wide although they started out different.
TEST(LayoutGroup, TheSpareSpaceIsSharedByFlexibleSize) {
    LayoutScreen screen;
    screen.GroupOf<HorizontalLayoutGroup>(Vector2(300, 100))->SetChildForceExpandWidth(false);
    auto one = screen.Child("One", 100, -1, 1);
    auto two = screen.Child("Two", 50, -1, 2);

    EXPECT_EQ(screen.PixelRect(one), (Box{0, 0, 150, 100}));
    EXPECT_EQ(screen.PixelRect(two), (Box{150, 0, 300, 100}));
}

// The row needs 50 + 10 + 50 = 110 of 300, so centring leaves 95 on the left: One starts at 95 and
// Two at 95 + 50 + 10 = 155. Across the row each child is centred by its own height: (100 - 20) /
// 2 = 40 for One and (100 - 40) / 2 = 30 for Two.
TEST(LayoutGroup, WithoutSizeControlChildrenKeepTheirSizeAndFollowTheAlignment) {
    LayoutScreen screen;
    auto row = screen.GroupOf<HorizontalLayoutGroup>(Vector2(300, 100));
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildAlignment(TextAnchor::MiddleCenter);
    row->SetSpacing(10);
    auto one = screen.Child("One", -1, -1);
    auto two = screen.Child("Two", -1, -1);
    // Set after Child, which gives every child 17 x 13. With size control off these values are the
    // input of the layout, not something it overwrites.
    one->SetSizeDelta(Vector2(50, 20));
    two->SetSizeDelta(Vector2(50, 40));

    EXPECT_EQ(screen.PixelRect(one), (Box{95, 40, 145, 60}));
    EXPECT_EQ(screen.PixelRect(two), (Box{155, 30, 205, 70}));
}

// Free comes first and prefers 100, yet Placed still begins at the very top, 250 to 300. Free
// stays on its central anchors: 20 x 10 around (50, 150) is 40-60 by 145-155.
TEST(LayoutGroup, AChildIgnoringLayoutKeepsItsOwnPlace) {
    LayoutScreen screen;
    screen.GroupOf<VerticalLayoutGroup>(Vector2(100, 300))->SetChildForceExpandHeight(false);
    auto free = screen.Child("Free", -1, 100);
    free->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    free->SetSizeDelta(Vector2(20, 10));
    auto placed = screen.Child("Placed", -1, 50);

    EXPECT_EQ(screen.PixelRect(placed), (Box{0, 250, 100, 300}));
    EXPECT_EQ(screen.PixelRect(free), (Box{40, 145, 60, 155}));
}

// A column adds up heights but takes the largest width: 30 + 40 + 10 spacing + 5 + 5 padding = 90,
// and max(80, 60) = 80. The fitter then turns the reported 90 into the group's real height, down
// from 100.
TEST(LayoutGroup, AGroupReportsItsChildrensSizesToTheLayoutAbove) {
    LayoutScreen screen;
    auto column = screen.GroupOf<VerticalLayoutGroup>(Vector2(100, 100));
    column->SetPadding(RectOffset{0, 0, 5, 5});
    column->SetSpacing(10);
    screen.Child("One", 80, 30);
    screen.Child("Two", 60, 40);
    screen.group->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    Canvas::ForceUpdateCanvases();

    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(screen.group), 80);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(screen.group), 90);
    EXPECT_FLOAT_EQ(screen.group->rect().height, 90);
}

struct GridCase {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    GridLayoutGroup::Corner corner;
    std::vector<std::array<int, 2>> cells;  // left and top of each child, from the group's top-left
};

class GridLayout : public ::testing::TestWithParam<GridCase> {};

// Cells repeat every 110 units across and 60 down. Three columns need 320 of the 330 available and
// a fourth would need 430, so the flexible cases wrap after three. From the upper right the first
// cell has its left at 220, not 230: the block of columns stays at the group's left edge and only
// the filling order is mirrored.
TEST_P(GridLayout, CellsFillLinesFromTheStartCorner) {
    const GridCase& c = GetParam();
    LayoutScreen screen;
    auto grid = screen.GroupOf<GridLayoutGroup>(Vector2(330, 200));
    grid->SetCellSize(Vector2(100, 50));
    grid->SetSpacing(Vector2(10, 10));
    grid->SetConstraint(c.constraint);
    // Set for each case; the flexible ones still get three columns, so the count matters only with
    // a fixed constraint.
    grid->SetConstraintCount(2);
    grid->SetStartCorner(c.corner);
    std::vector<Ref<RectTransform>> children;
    for (size_t i = 0; i < c.cells.size(); ++i) children.push_back(screen.Child("Cell" + std::to_string(i), -1, -1));

    for (size_t i = 0; i < children.size(); ++i) {
        const int left = c.cells[i][0];
        // The table measures downwards from the top, PixelRect upwards from the bottom. With a
        // group height of 200, a table top of 60 becomes 140 and the cell covers 90 to 140.
        const int top = 200 - c.cells[i][1];
        EXPECT_EQ(screen.PixelRect(children[i]), (Box{left, top - 50, left + 100, top})) << i;
    }
}

using Constraint = GridLayoutGroup::Constraint;
using Corner = GridLayoutGroup::Corner;
INSTANTIATE_TEST_SUITE_P(Cases, GridLayout,
                         ::testing::Values(GridCase{"AsManyAsFit",
                                                    Constraint::Flexible,
                                                    Corner::UpperLeft,
                                                    {{0, 0}, {110, 0}, {220, 0}, {0, 60}, {110, 60}}},
                                           GridCase{"TwoColumns",
                                                    Constraint::FixedColumnCount,
                                                    Corner::UpperLeft,
                                                    {{0, 0}, {110, 0}, {0, 60}, {110, 60}, {0, 120}}},
                                           GridCase{"FromTheUpperRight",
                                                    Constraint::Flexible,
                                                    Corner::UpperRight,
                                                    {{220, 0}, {110, 0}, {0, 0}, {220, 60}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ContentSizeFitter, ALabelTakesItsTextsPreferredWidth) {
    LayoutScreen screen;
    auto rect = screen.Element("Label", {}, Vector2(0, 0), Vector2(0, 0));
    auto label = rect->gameObject()->AddComponent<Text>();
    label->SetText("Latte");
    label->SetFontSize(30);
    rect->gameObject()->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    Canvas::ForceUpdateCanvases();

    EXPECT_FLOAT_EQ(rect->rect().width, label->preferredWidth());
    // Keeps the comparison above from passing with two zero or tiny widths, as when no glyphs are
    // measured.
    EXPECT_GT(rect->rect().width, 60);
}

struct AspectCase {
    const char* name;
    AspectRatioFitter::AspectMode mode;
    Vector2 size;      // before fitting
    Vector2 expected;  // after, in a 400 x 300 parent at ratio 2
};

class AspectFitting : public ::testing::TestWithParam<AspectCase> {};

// The ratio is width over height. In a 400 x 300 parent, fitting inside takes the full width, 400
// x 200, since the full height would need 600. Enveloping takes that 600 x 300, since 400 x 200
// would leave the height uncovered. In the two controlling modes one starting side is kept and the
// other, 10, is replaced.
TEST_P(AspectFitting, TheRectangleTakesTheRatio) {
    const AspectCase& c = GetParam();
    LayoutScreen screen;
    auto parent = screen.Element("Parent", {}, Vector2(0, 0), Vector2(0, 0));
    parent->SetSizeDelta(Vector2(400, 300));
    auto rect = screen.Element("Picture", parent, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    rect->SetSizeDelta(c.size);
    auto fitter = rect->gameObject()->AddComponent<AspectRatioFitter>();
    fitter->SetAspectMode(c.mode);
    fitter->SetAspectRatio(2);
    Canvas::ForceUpdateCanvases();

    EXPECT_EQ(rect->rect().size(), c.expected);
}

using Aspect = AspectRatioFitter::AspectMode;
INSTANTIATE_TEST_SUITE_P(
    Cases, AspectFitting,
    ::testing::Values(AspectCase{"WidthControlsHeight", Aspect::WidthControlsHeight, {200, 10}, {200, 100}},
                      AspectCase{"HeightControlsWidth", Aspect::HeightControlsWidth, {10, 50}, {100, 50}},
                      AspectCase{"FitInParent", Aspect::FitInParent, {10, 10}, {400, 200}},
                      AspectCase{"EnvelopeParent", Aspect::EnvelopeParent, {10, 10}, {600, 300}},
                      AspectCase{"None", Aspect::None, {10, 20}, {10, 20}}),
    [](const auto& info) { return std::string(info.param.name); });

// No canvas exists to drive the layout, so the rebuild is requested directly on the column. The
// item gets the column's width of 100 and its preferred 30. The column's top lies 100 above its
// central pivot, so the item's centre is at 100 - 15 = 85.
TEST(LayoutRebuilder, ARebuildLaysOutAHierarchyOutsideAnyCanvas) {
    TestWorld world;
    auto column = RectTransform::Of(GameObject::Create("Column"));
    column->SetSizeDelta(Vector2(100, 200));
    column->gameObject()->AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
    auto item = RectTransform::Of(GameObject::Create("Item"));
    item->transform()->SetParent(column->transform(), false);
    item->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(30);

    LayoutRebuilder::ForceRebuildLayoutImmediate(column);

    EXPECT_EQ(item->rect().size(), Vector2(100, 30));
    EXPECT_EQ(item->transform()->localPosition(), Vector3(0, 85, 0));
}

}  // namespace
