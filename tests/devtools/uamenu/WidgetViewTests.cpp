// The views' own logic: radio toggles, vector drags, the slider's tolerance, the switch's arrows, the tab strip,
// the safe area and the message box.
#include <gtest/gtest.h>

#include "devtools/uamenu/SafeArea.h"
#include "engine/ui/events/PointerEventData.h"
#include "tests/devtools/uamenu/MenuRig.h"

namespace {

using namespace UaMenuTests;

using WidgetViews = MenuRig;

// Exercises the views from the user's side: toggles, arrows, drags and tabs are operated directly,
// and the model or the callbacks show what came through. Input travels from a control through its
// view to the model, and the model's change then updates the view. Objects that a view drops are
// checked after a frame, when their destruction has taken effect. The safe area is stepped a frame
// too, since it follows the screen as it changes.
TEST_F(WidgetViews, ARadioViewGivenFewerOptionsDestroysTheLastToggles) {
    auto model = std::make_shared<RadioModel>();
    model->SetOptions({"One", "Two", "Three", "Four"});
    model->SetValue(3);
    Menu()->AddWidget(model);
    auto view = model->widgetInstance.As<RadioView>();
    ASSERT_EQ(view->Toggles().size(), 4u);
    EXPECT_TRUE(view->Toggles()[3]->isOn());
    // Kept so that the test can see this toggle being destroyed: the reference turns false.
    auto third = view->Toggles()[2];
    model->SetOptions({"Hot", "Iced"});
    Frame();
    ASSERT_EQ(view->Toggles().size(), 2u);
    EXPECT_FALSE(third);
    // The surviving toggles are reused and get new captions, so the second one changes from "Two"
    // to "Iced".
    EXPECT_EQ(view->Toggles()[1]->GetComponentInChildren<Engine::UI::Text>(true)->text(), "Iced");

    std::vector<int> heard;
    model->onChange = [&](int index) { heard.push_back(index); };
    view->Toggles()[1]->SetIsOn(true);  // as a tap on the second toggle
    EXPECT_EQ(heard, std::vector<int>{1});
}

// Starts a two-component vector at x = 10 and feeds its view horizontal drags. The model is a
// member initializer, so it exists before the constructor body adds it to the menu and takes the
// view.
class VectorDrags : public MenuRig {
protected:
    VectorDrags() {
        model->SetValue(Engine::Vector2(10.0f, 0.0f));
        Menu()->AddWidget(model);
        view = model->widgetInstance.As<Vector2View>();
    }
    void DragX(float dx) {
        Engine::EventSystems::PointerEventData pointer;
        pointer.delta = Engine::Vector2(dx, 40.0f);  // only the horizontal movement counts
        view->OnXDrag(pointer);
    }
    std::shared_ptr<Vector2Model> model = std::make_shared<Vector2Model>();
    Engine::Ref<Vector2View> view;
};

TEST_F(VectorDrags, WholeStepsMoveTheComponentAndTheRestWaits) {
    view->dragStep = 1.0f;
    view->dragMultiplier = 0.5f;
    // 3 × 0.5 = 1.5 gives one whole step and leaves 0.5. The next drag adds 0.5, which completes a
    // second step and leaves nothing.
    DragX(3.0f);
    EXPECT_FLOAT_EQ(model->Value().x, 11.0f);
    EXPECT_FLOAT_EQ(view->Accumulated(0), 0.5f);
    DragX(1.0f);
    EXPECT_FLOAT_EQ(model->Value().x, 12.0f);
    EXPECT_FLOAT_EQ(view->Accumulated(0), 0.0f);
    // -5 × 0.5 = -2.5 gives two steps back and leaves -0.5. The count is cut towards zero, so the
    // remainder keeps the sign of the drag; rounding down would give three steps.
    DragX(-5.0f);
    EXPECT_FLOAT_EQ(model->Value().x, 10.0f);
    EXPECT_FLOAT_EQ(view->Accumulated(0), -0.5f);
    EXPECT_EQ(view->xInputField->text(), "10");
}

TEST_F(VectorDrags, AHalfStepMovesByWholeHalvesAndKeepsTheRemainder) {
    view->dragStep = 0.5f;
    view->dragMultiplier = 1.0f;
    // 1.2 holds two whole halves, so x grows by 1.0 and 0.2 waits for the next drag.
    DragX(1.2f);
    EXPECT_FLOAT_EQ(model->Value().x, 11.0f);
    EXPECT_NEAR(view->Accumulated(0), 0.2f, 1e-6f);
}

TEST_F(VectorDrags, EventsThatAreNotPointerEventsAreIgnored) {
    Engine::EventSystems::BaseEventData plain;
    // A plain event has no movement to read, so the handler has to check the kind before using it.
    view->OnXDrag(plain);
    EXPECT_FLOAT_EQ(model->Value().x, 10.0f);
}

TEST_F(WidgetViews, ASliderMovedByLessThanTheToleranceLeavesTheModel) {
    auto model = std::make_shared<SliderModel>();
    model->SetMax(1000.0f);
    model->SetValue(500.0f);
    Menu()->AddWidget(model);
    int calls = 0;
    model->onChange = [&](float) { ++calls; };
    auto slider = model->widgetInstance.As<SliderView>()->slider;
    // Floats near 500 are about 0.00003 apart, so this is a different number from 500, and it is
    // the tolerance that keeps the callback quiet.
    slider->SetValue(500.0001f);
    EXPECT_EQ(calls, 0);
    slider->SetValue(501.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(model->Value(), 501.0f);
}

TEST_F(WidgetViews, TheSwitchsRightArrowWrapsToTheFirstOption) {
    auto model = std::make_shared<SwitchModel>();
    model->SetOptions({"A", "B"});
    model->SetValue(1);
    Menu()->AddWidget(model);
    auto view = model->widgetInstance.As<SwitchView>();
    // From index 1 the arrow asks for 2, which wraps to 0 with two options.
    view->rightButton->onClick().Invoke();
    EXPECT_EQ(model->Value(), 0);
    EXPECT_EQ(view->value->text(), "A");
}

TEST_F(WidgetViews, TheFirstTabIsSelectedAndAddingAnotherSelectsItAgain) {
    auto tabs = Menu()->tabs;
    std::vector<int> selected;
    tabs->OnTabChanged.Subscribe([&](int index) { selected.push_back(index); });
    EXPECT_EQ(tabs->SelectedTab(), -1);
    EXPECT_EQ(tabs->AddTab(Tabs::TabIcon::Gear), 0);
    // An unknown sprite name still makes a tab and returns its index.
    EXPECT_EQ(tabs->AddTab("no such sprite"), 1);
    // Both entries are 0: the first tab is reported when it is made and once more when the second
    // is added.
    EXPECT_EQ(selected, (std::vector<int>{0, 0}));
    EXPECT_TRUE(tabs->Headers()[0]->ActiveTab());
    EXPECT_FALSE(tabs->Headers()[1]->ActiveTab());
    tabs->Headers()[1]->OnClick();
    EXPECT_EQ(tabs->SelectedTab(), 1);
    // An index out of range falls back to the first container here, whereas selecting tab 7 below
    // changes nothing.
    EXPECT_EQ(tabs->GetTabContainer(5), tabs->GetTabContainer(0));
    EXPECT_NE(tabs->GetTabContainer(1), tabs->GetTabContainer(0));
    tabs->SelectTab(7);
    EXPECT_EQ(tabs->SelectedTab(), 1);
}

TEST_F(WidgetViews, AWidgetAddedWithoutTabsMakesTheFirstTab) {
    auto menu = Menu();
    EXPECT_EQ(menu->tabs->TabCount(), 0u);
    // Tab 3 is requested while there are none. One tab is made, not four, and the widget goes into
    // it.
    auto model = menu->AddWidget(std::make_shared<SeparatorModel>(), 3);
    EXPECT_EQ(menu->tabs->TabCount(), 1u);
    EXPECT_EQ(model->widgetInstance->transform()->parent(), menu->tabs->GetTabContainer(0));
}

TEST_F(WidgetViews, TheSafeAreaWithoutCutOutsCoversTheWholeScreen) {
    Engine::Screen::SetSafeArea(Engine::Rect(0, 0, 1080, 1920));
    auto object = Engine::GameObject::Create("Panel");
    auto rect = object->AddComponent<Engine::RectTransform>();
    rect->SetAnchorMin(Engine::Vector2(0.3f, 0.3f));
    // The anchors start at 0.3 to make the change visible, and they are corrected as soon as the
    // component is added, without a frame.
    object->AddComponent<Helpers::SafeArea>();
    EXPECT_EQ(rect->anchorMin(), Engine::Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax(), Engine::Vector2(1, 1));
    Engine::Screen::SetSafeArea(Engine::Rect(0, 108, 1080, 1704));
    Frame();
    // The bottom edge is 108 / 1920 = 0.05625 and the top edge (108 + 1704) / 1920 = 0.94375. The
    // anchors are fractions of the screen, and the new area is picked up within one frame.
    EXPECT_EQ(rect->anchorMin(), Engine::Vector2(0, 0.05625f));
    EXPECT_EQ(rect->anchorMax(), Engine::Vector2(1, 0.94375f));
}

TEST_F(WidgetViews, ThePopupHandsTheDontShowSwitchToItsCallback) {
    auto popup = Menu()->popup;
    std::vector<bool> closed;
    popup->Show("Перезапустите", [&](bool dontShow) { closed.push_back(dontShow); });
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->text->text(), "Перезапустите");
    EXPECT_EQ(popup->dontShowTumbler->label->text(), "Больше не показывать");
    popup->TumblerModelInUse()->SetValue(true);
    // Hiding is what runs the callback, with the switch as it stands at that moment, here on. The
    // second round hides without touching it and so reports false.
    popup->Hide();
    popup->Show("again", [&](bool dontShow) { closed.push_back(dontShow); });
    EXPECT_FALSE(popup->TumblerModelInUse()->Value()) << "every show starts with the switch off";
    popup->Hide();
    EXPECT_EQ(closed, (std::vector<bool>{true, false}));
}

}  // namespace
