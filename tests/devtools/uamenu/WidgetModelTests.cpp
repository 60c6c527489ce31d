// The model kinds' property writes: what reaches the bound view, which callbacks run, in which order.
#include <gtest/gtest.h>

#include "devtools/uamenu/NullableWidget.h"
#include "tests/devtools/uamenu/MenuRig.h"

namespace {

using namespace UaMenuTests;

using WidgetModels = MenuRig;

// Sets properties on models before and after they are added to the menu, then compares the model's
// value, the bound view's controls and the callbacks heard. Adding a model binds a view and fills
// it from the model, and from then on a write goes to both. The kinds differ in what they do with
// a repeated or out-of-range value, so each has its own expectations. Callbacks are usually
// attached after the setup, to keep the setup's own calls out of the counts.
TEST_F(WidgetModels, ASwitchWrapsAroundItsOptions) {
    auto model = std::make_shared<SwitchModel>();
    model->SetOptions({"A", "B", "C"});
    model->SetValue(2);
    Menu()->AddWidget(model);
    auto view = model->widgetInstance.As<SwitchView>();
    EXPECT_EQ(view->value->text(), "C");
    std::vector<std::pair<int, std::string>> heard;
    model->onChange = [&](int index, const std::string& option) { heard.emplace_back(index, option); };

    // With three options 3 wraps to 0, and -1 further down wraps to 2. The callback receives the
    // wrapped index with its option, not the number that was passed in.
    model->SetValue(3);
    EXPECT_EQ(model->Value(), 0);
    EXPECT_EQ(view->value->text(), "A");
    model->SetValue(-1);
    EXPECT_EQ(model->Value(), 2);
    EXPECT_EQ(view->value->text(), "C");
    EXPECT_EQ(heard, (std::vector<std::pair<int, std::string>>{{0, "A"}, {2, "C"}}));
}

TEST_F(WidgetModels, ADropdownOutsideItsOptionsShowsTheIndexButCallsNothing) {
    auto model = std::make_shared<DropdownModel>();
    model->SetOptions({"Latte", "Mocha"});
    Menu()->AddWidget(model);
    int calls = 0;
    model->onIndexChange = [&](int) { ++calls; };
    model->onValueChange = [&](const std::string&) { ++calls; };
    model->onWidgetValueChanged.Subscribe([&] { ++calls; });
    // With two options 5 is out of range: the model keeps 5 while the control shows its last
    // entry, 1, so the two disagree until the next valid write.
    model->SetValue(5);
    EXPECT_EQ(model->Value(), 5);
    EXPECT_EQ(model->widgetInstance.As<DropdownView>()->dropdown->value(), 1) << "the control clamps what it shows";
    EXPECT_EQ(calls, 0);
    model->SetValue(1);
    // One valid write runs the index callback, the value callback and the general event once each.
    EXPECT_EQ(calls, 3);
}

TEST_F(WidgetModels, ASliderConfiguredBeforeAddingShowsItsValueAndCallsOnlyOnChanges) {
    auto model = std::make_shared<SliderModel>();
    std::vector<std::string> heard;
    model->onChange = [&](float value) { heard.push_back("onChange " + std::to_string(static_cast<int>(value))); };
    model->onWidgetValueChanged.Subscribe([&] { heard.push_back("onWidgetValueChanged"); });
    model->SetMax(10.0f);
    model->SetValue(5.0f);
    // Setting the value above already ran the callbacks. After clearing, the empty list checked
    // below covers both the adding and the repeated write of 5.
    heard.clear();
    Menu()->AddWidget(model);
    auto view = model->widgetInstance.As<SliderView>();
    EXPECT_EQ(view->slider->value(), 5.0f);
    EXPECT_EQ(view->currentValue->text(), "5");
    model->SetValue(5.0f);
    EXPECT_TRUE(heard.empty());
    model->SetValue(6.0f);
    // The model's own callback runs before the general event.
    EXPECT_EQ(heard, (std::vector<std::string>{"onChange 6", "onWidgetValueChanged"}));
    EXPECT_EQ(view->slider->value(), 6.0f);
}

TEST_F(WidgetModels, AColourCloserThanTheToleranceKeepsTheOldOne) {
    auto model = std::make_shared<ColorModel>();
    model->SetValue(Engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    int calls = 0;
    model->onChange = [&](Engine::Color) { ++calls; };
    // The red channel differs by about 0.000001, which counts as no change, so the callback stays
    // silent.
    model->SetValue(Engine::Color(0.500001f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(model->Value(), Engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(calls, 0);
}

TEST_F(WidgetModels, ATransformModelWritesEditsToTheChildsLocalPlacement) {
    auto parent = Engine::GameObject::Create("Parent");
    parent->transform()->SetPosition(Engine::Vector3(10, 0, 0));
    auto child = Engine::GameObject::Create("Child");
    // Passing false keeps the child's local numbers. With the parent at x = 10, local and world
    // positions differ, so a write to the world position would be noticed.
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalEulerAngles(Engine::Vector3(0, -90, 0));
    auto model = std::make_shared<TransformModel>();
    model->SetTransform(child->transform());
    // The -90 degrees set above read back as 270, the same direction.
    EXPECT_NEAR(model->LocalRotation().y, 270.0f, 1e-3f);
    Menu()->AddWidget(model);
    model->SetLocalPosition(Engine::Vector3(1, 2, 3));
    EXPECT_EQ(child->transform()->localPosition(), Engine::Vector3(1, 2, 3));
    auto view = model->widgetInstance.As<TransformView>();
    // One write to the outer model has reached both the child and the model inside the position
    // view.
    EXPECT_EQ(view->positionView->Model()->Value(), Engine::Vector3(1, 2, 3));
    view->positionView->Model()->SetValue(Engine::Vector3(4, 5, 6));  // as an edit in the view
    EXPECT_EQ(child->transform()->localPosition(), Engine::Vector3(4, 5, 6));
}

TEST_F(WidgetModels, AGroupShowsItsContentWhileOpenAndTellsOnlyItsOwnCallback) {
    auto group = std::make_shared<WidgetGroupModel>();
    Menu()->AddWidget(group);
    std::vector<bool> heard;
    int valueChanged = 0;
    group->onChange = [&](bool collapsed) { heard.push_back(collapsed); };
    group->onWidgetValueChanged.Subscribe([&] { ++valueChanged; });
    group->SetIsCollapsed(true);
    // The repeated write is deliberate: a group calls back even when nothing changes, unlike the
    // slider, so the list holds true twice.
    group->SetIsCollapsed(true);
    EXPECT_FALSE(group->widgetInstance.As<WidgetGroupView>()->groupObject->activeSelf());
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
    EXPECT_EQ(valueChanged, 0);
    EXPECT_FALSE(std::make_shared<WidgetGroupModel>()->AddWidget(std::make_shared<TumblerModel>()))
        << "a group without a view adds nothing";
}

TEST_F(WidgetModels, ANullableWidgetIsSetExactlyWhileItsGroupIsOpen) {
    int changes = 0;
    NullableWidget<TumblerModel> nullable("Forced", true, std::make_shared<TumblerModel>(), [&] { ++changes; });
    std::shared_ptr<TumblerModel> inner;
    // The group starts collapsed, so there is no widget to hand out and the output pointer stays
    // null.
    EXPECT_FALSE(nullable.TryGetWidget(inner));
    EXPECT_FALSE(inner);
    nullable.Group()->SetIsCollapsed(false);
    ASSERT_TRUE(nullable.TryGetWidget(inner));
    inner->SetValue(true);
    // Opening the group is the first change and setting the inner value the second.
    EXPECT_EQ(changes, 2);
    // The test adds nothing itself; the group and the inner widget are in the menu through the
    // nullable.
    EXPECT_EQ(Menu()->Widgets().size(), 2u);
    EXPECT_TRUE(inner->widgetInstance);
}

TEST_F(WidgetModels, ALabelWriteReachesOnlyAViewOfTheModelsOwnKind) {
    auto model = std::make_shared<ButtonModel>();
    model->SetLabel("Before");
    Menu()->AddWidget(model);
    auto view = model->widgetInstance.As<ButtonView>();
    EXPECT_EQ(view->label->text(), "Before");
    model->SetLabel("After");
    model->SetButton("Go");
    EXPECT_EQ(view->label->text(), "After");
    EXPECT_EQ(view->buttonText->text(), "Go");
    auto other = std::make_shared<TumblerModel>();
    view->Init(other);  // a model of another kind leaves the view as it is
    // The link to a button's view is forced by hand. The tumbler's label write finds a view of
    // another kind and leaves its text alone.
    other->widgetInstance = view;
    other->SetLabel("Not mine");
    EXPECT_EQ(view->label->text(), "After");
}

}  // namespace
