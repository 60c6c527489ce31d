// The scroll view: drags and the wheel move the content inside the viewport, the ends hold it, and the scrollbar
// follows and hides when the content fits.
#include <gtest/gtest.h>

#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/events/EventRig.h"

namespace {

using namespace UiTests;

// A vertical list: a 100 x 100 viewport at x 50..150 holding content 300 high, pinned to its top, and a
// scrollbar at x 150..160.
class ScrollRectTest : public ::testing::Test, protected EventRig {
protected:
    ScrollRectTest() { Build<ScrollRect>(); }

    // Builds the scroll view around a component of type T and points the fixture's members at it.
    // A second call first destroys the view made before, at once, so two views never lie under the
    // same pointer; references a test took from the old view are then stale.
    template <class T>
    Ref<T> Build() {
        if (view) Object::DestroyImmediate(view->gameObject());
        view = At("Scroll View", 50, 0, 100, 100)->GetComponent<RectTransform>();
        auto viewport = Element("Viewport", view);
        viewport->gameObject()->AddComponent<RectMask2D>();
        viewport->gameObject()->AddComponent<Image>();
        // Anchored along the viewport's upper edge with its pivot there too, so an anchored y of 0
        // shows the top of the list and a positive y has moved the content up.
        content = Element("Content", viewport, Vector2(0, 1), Vector2(1, 1));
        content->SetPivot(Vector2(0.5f, 1));
        content->SetSizeDelta(Vector2(0, 300));
        content->gameObject()->AddComponent<Image>();
        auto barRect = Element("Scrollbar", view, Vector2(1, 0), Vector2(1, 1));
        barRect->SetPivot(Vector2(0, 0.5f));
        barRect->SetSizeDelta(Vector2(10, 0));
        barRect->gameObject()->AddComponent<Image>();
        bar = barRect->gameObject()->AddComponent<Scrollbar>();
        // Bottom to top makes a bar value of 1 mean the top, the same sense as the vertical
        // normalized position.
        bar->SetDirection(Scrollbar::Direction::BottomToTop);
        bar->SetHandleRect(Element("Handle", Element("Sliding Area", barRect)));
        auto typed = view->gameObject()->AddComponent<T>();
        scroll = typed;
        scroll->SetContent(content);
        scroll->SetViewport(viewport);
        scroll->SetHorizontal(false);
        scroll->SetVerticalScrollbar(bar);
        return typed;
    }

    // Runs from 0 at the top to 300 - 100 = 200 at the bottom; movement types other than Clamped
    // can leave that range.
    float ContentY() const { return content->anchoredPosition().y; }

    // A finger drag of dy pixels from (x, y), counted from where the drag begins: past the event system's
    // threshold, which the content does not follow.
    static void DragBy(float dy, float x = 100, float y = 50, bool release = true) {
        const float threshold = static_cast<float>(EventSystem::current()->pixelDragThreshold());
        // The threshold is added in the direction of the drag. With a threshold of t, a drag of 80
        // from y 50 goes to 50 + t and then to 130 + t, and the content is expected to move by the
        // 80 of the second step. The frames between the steps let the event system see press,
        // start and movement one after another.
        const float start = y + (dy < 0 ? -threshold : threshold);
        UIPointer::Press({x, y});
        Frame();
        UIPointer::MoveTo({x, start});
        Frame();
        UIPointer::MoveTo({x, start + dy});
        Frame();
        // Leaves the pointer pressed so that a test can look at the list in the middle of a drag;
        // the test must release it itself.
        if (!release) return;
        UIPointer::Release({x, start + dy});
        Frame();
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    Ref<RectTransform> view;
    Ref<RectTransform> content;
    Ref<Scrollbar> bar;
    Ref<ScrollRect> scroll;
};

TEST_F(ScrollRectTest, AClampedListStopsAtBothEnds) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetInertia(false);
    struct Case {
        const char* name;
        float dragY;  // upwards positive
        float contentY;
        float normalized;
    };
    // The content can travel 200, so 80 upwards gives 1 - 80 / 200 = 0.6. The two long drags
    // exceed that travel and must end exactly at 200 and 0.
    const Case cases[] = {
        {"a drag within the list", 80, 80, 0.6f},
        {"dragged past the bottom", 400, 200, 0.0f},
        {"dragged past the top", -500, 0, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DragBy(c.dragY);
        EXPECT_NEAR(ContentY(), c.contentY, 0.5f);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalized, 0.01f);
        // Puts the list back at the top without leftover speed, because the expected positions are
        // counted from there.
        scroll->StopMovement();
        scroll->SetVerticalNormalizedPosition(1);
    }
}

TEST_F(ScrollRectTest, AReleasedDragGlidesOnAndStopsAtTheEnd) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    DragBy(80);
    const float released = ContentY();
    // Inertia is left on here, so the content goes on from about 80 after the release; sixty
    // frames are enough for it to reach 200, where clamping holds it.
    Frames(60);

    EXPECT_GT(ContentY(), released);
    EXPECT_NEAR(ContentY(), 200.0f, 1e-3f);
}

TEST_F(ScrollRectTest, AnElasticListOvershootsTheEndAndSpringsBack) {
    scroll->SetInertia(false);
    // The list is at its top already, so pulling down by 40 goes straight past the end. The
    // pointer stays pressed, as letting go would start the spring before the overshoot is
    // measured.
    DragBy(-40, 100, 50, false);

    EXPECT_LT(ContentY(), -5.0f);
    EXPECT_GT(ContentY(), -40.0f) << "the overshoot is damped";

    UIPointer::Release({100, 0});
    Frames(60);
    EXPECT_NEAR(ContentY(), 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, TheNormalizedPositionPlacesTheContent) {
    struct Case {
        float normalized;
        float contentY;
    };
    // The content's y is (1 - normalized) * 200, so 0.25 gives 0.75 * 200 = 150.
    for (const Case& c : {Case{0, 200}, Case{1, 0}, Case{0.25f, 150}}) {
        SCOPED_TRACE(c.normalized);
        scroll->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(ContentY(), c.contentY, 1e-3f);
        EXPECT_NEAR(scroll->normalizedPosition().y, c.normalized, 1e-4f);
    }
}

TEST_F(ScrollRectTest, TheScrollbarFollowsAndHidesWhenTheContentFits) {
    scroll->SetVerticalScrollbarVisibility(ScrollRect::ScrollbarVisibility::AutoHide);
    std::vector<float> reported;
    scroll->onValueChanged().AddListener([&](Vector2 position) { reported.push_back(position.y); });
    scroll->SetVerticalNormalizedPosition(0.5f);
    Frame();
    // One report for one change: the frame that updates the scrollbar must not send a second one.
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    EXPECT_NEAR(bar->value(), 0.5f, 1e-4f);
    // The handle's size is the visible share of the content, 100 / 300.
    EXPECT_NEAR(bar->size(), 1.0f / 3.0f, 1e-4f);

    // At 80 the content is lower than the viewport's 100, so there is nothing to scroll and the
    // bar goes; back at 300 it must return.
    content->SetSizeDelta(Vector2(0, 80));
    Frame();
    EXPECT_FALSE(bar->gameObject()->activeSelf());

    content->SetSizeDelta(Vector2(0, 300));
    Frame();
    EXPECT_TRUE(bar->gameObject()->activeSelf());
}

TEST_F(ScrollRectTest, DraggingTheScrollbarScrollsTheList) {
    // The handle is a third of the bar, at the top: dragging it to the bottom shows the list's end.
    Frame();
    // The handle covers about y 67 to 100, so the press at 85 takes hold of it. Its travel is
    // about 67 pixels, less than the 75 dragged, so it ends against the bottom.
    UIPointer::Drag({155, 85}, {155, 10});
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 0.01f);
    EXPECT_NEAR(ContentY(), 200.0f, 2.0f);
}

TEST_F(ScrollRectTest, TheWheelMovesTheListBySensitivityPerStep) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetScrollSensitivity(10);
    scroll->SetVerticalNormalizedPosition(0.5f);
    Input::InjectMousePosition({100, 50, 0});
    Input::InjectMouseScroll({0, -3});  // towards the user: further down the list
    Frame();
    // Half way is y 100, and three steps of 10 add 30. The mouse was placed over the viewport so
    // that the wheel reaches this list.
    EXPECT_NEAR(ContentY(), 130.0f, 1e-3f);
}

// Keeps the content at the top while the scrollbar is hidden, as a shop's short list does.
class PinnedScrollRect : public ScrollRect {
public:
    // Counts the calls of the override below, to show that the base class moves the content
    // through it.
    int moves = 0;

protected:
    // Replaces the requested position by zero while there is a scrollbar and it is hidden. With
    // the bar shown, or without one, the position passes unchanged.
    void SetContentAnchoredPosition(Vector2 position) override {
        ++moves;
        const Ref<Scrollbar> bar = verticalScrollbar();
        ScrollRect::SetContentAnchoredPosition(bar && !bar->gameObject()->activeSelf() ? Vector2::zero : position);
    }
    // Drops the request altogether under the same condition, so a position set in code cannot move
    // a short list either.
    void SetNormalizedPosition(float value, int axis) override {
        const Ref<Scrollbar> bar = verticalScrollbar();
        if (!bar || bar->gameObject()->activeSelf()) ScrollRect::SetNormalizedPosition(value, axis);
    }
};

TEST_F(ScrollRectTest, ASubclassDecidesWhereTheContentGoes) {
    auto pinned = Build<PinnedScrollRect>();
    pinned->SetVerticalScrollbarVisibility(ScrollRect::ScrollbarVisibility::AutoHide);
    // Unrestricted movement takes the base class's own limits out of play, so the zero expected at
    // the end can be put down to the subclass.
    pinned->SetMovementType(ScrollRect::MovementType::Unrestricted);
    pinned->SetInertia(false);
    DragBy(30);
    EXPECT_GT(pinned->moves, 0);
    EXPECT_NEAR(ContentY(), 30.0f, 1e-3f);

    content->SetSizeDelta(Vector2(0, 80));
    // The bar is hidden in this frame, and both overrides look at its active state, so the
    // position and the drag have to come after it.
    Frame();
    pinned->SetVerticalNormalizedPosition(0.5f);
    DragBy(30);

    EXPECT_NEAR(ContentY(), 0.0f, 1e-3f);
}

}  // namespace
