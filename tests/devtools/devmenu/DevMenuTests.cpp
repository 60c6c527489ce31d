// The older developer menu: opening by four touches, the widgets made from a content, the switch, the open
// button's drag, the number inputs, the opacity slider and the unknown-kind failure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "devtools/devmenu/DevMenuManager.h"
#include "devtools/devmenu/DevMenuSettings.h"
#include "devtools/devmenu/OptionalDevContent.h"
#include "devtools/devmenu/UIWidgets.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/events/PointerEventData.h"
#include "tests/devtools/devmenu/DevMenuRig.h"

using namespace DevMenuTests;

namespace {

using DevMenuTest = DevMenuRig;

// Sends one touch for each finger, with ids from 0 and 100 pixels apart, all in the same phase.
// The menu reacts only when a frame is run afterwards, and the rig clears the input at the end of
// that frame.
void Touches(int count, Engine::TouchPhase phase) {
    for (int finger = 0; finger < count; ++finger) {
        Engine::Input::InjectTouch(finger, phase, Engine::Vector2(100.0f * finger, 500.0f));
    }
}

// Goes through the canvas instance without checking it, so the menu has to be initialised first.
bool PanelShown() { return DevCanvas::Template().Instance()->DevMenu()->gameObject()->activeSelf(); }

// A content with no widgets beyond the base's slider.
struct EmptyContent : BaseDevContent {};

}  // namespace

TEST_F(DevMenuTest, FourTouchesEndedInOneFrameOpenAHiddenMenuAndThreeOrFiveDoNothing) {
    EmptyContent menuContent;
    DevMenuManager::Initialize(menuContent);
    std::vector<bool> shown;
    // The subscription ends with this variable. It is declared after the vector it writes to and
    // so is destroyed first, which means the callback cannot outlive the vector.
    auto listening = DevCanvas::OnDevContentEnable.SubscribeScoped([&](bool state) { shown.push_back(state); });
    // The order matters: three and five fingers are tried while the menu is hidden, the first four
    // open it, and the second four meet an open menu. A count other than four after that would
    // fail below, since the panel would still be shown.
    for (int fingers : {3, 5, 4, 4}) {
        SCOPED_TRACE(fingers);
        Touches(fingers, Engine::TouchPhase::Began);
        Frame();
        // Until the first opening no event has arrived and the panel must be hidden. In the last
        // round it is already open and must remain so.
        EXPECT_EQ(PanelShown(), !shown.empty()) << "touches that only began open nothing";
        Touches(fingers, Engine::TouchPhase::Ended);
        Frame();
        EXPECT_EQ(PanelShown(), fingers == 4);
        // An empty frame between the rounds keeps the ended touches of one from being counted with
        // the new touches of the next.
        Frame();
    }
    EXPECT_EQ(shown, std::vector<bool>{true}) << "an open menu stays open";
    EXPECT_FALSE(DevCanvas::Template().Instance()->buttonDevMenu->gameObject()->activeSelf());
}

TEST_F(DevMenuTest, TheWidgetsAreMadeInOrderAndTheFirstSliderSetsThePanelsOpacity) {
    BaseDevContent menuContent;
    menuContent.AddSeparator("Game")
        .AddButtonWidget("Unlock", "GO", nullptr)
        .AddDropdownWidget("Cups", {"Latte", "Mocha"}, nullptr, 1, "cups");
    DevMenuManager::Initialize(menuContent);

    auto panel = DevCanvas::Template().Instance()->DevMenu();
    // Three widgets were added here; the fourth is the opacity slider that the base content brings
    // along.
    ASSERT_EQ(panel->widgetsParent->childCount(), 4);
    // The lookup uses the id given as the last argument and not the label "Cups". An unknown id
    // gives an empty reference.
    auto dropdown = menuContent.GetWidget<UIDropdownWidget>("cups");
    ASSERT_TRUE(dropdown);
    EXPECT_EQ(dropdown->dropdown->value(), 1);
    EXPECT_FALSE(menuContent.GetWidget<UIDropdownWidget>("teas"));
    auto opacity = menuContent.Widgets[0]->InstantiatedWidget()->GetComponent<UISliderWidget>();
    opacity->slider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(panel->menuOpacityImage->color().a, 0.25f);
}

TEST_F(DevMenuTest, ANullDescriptionStopsInitialisingAfterTheWidgetsBeforeIt) {
    BaseDevContent menuContent;
    menuContent.AddSeparator("First");
    // The descriptions are now the slider, "First", null and "Never", at indices 0 to 3.
    menuContent.Widgets.push_back(nullptr);
    menuContent.AddSeparator("Never");
    EXPECT_THROW(DevMenuManager::Initialize(menuContent), Core::NotImplementedException);
    // Nothing is rolled back by the failure: the widget before the null exists, the one after it
    // was not reached.
    EXPECT_TRUE(menuContent.Widgets[1]->InstantiatedWidget());
    EXPECT_FALSE(menuContent.Widgets[3]->InstantiatedWidget());
}

TEST_F(DevMenuTest, ASwitchWrapsAtBothEndsAndCallsItsCallbacksInOrder) {
    // The switch is made straight from its template, without a menu; the rig's registration is
    // what lets the template load.
    auto row = Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("Templates/DevMenu/SwitchWidget"));
    auto widget = row->GetComponent<UISwitchWidget>();
    std::vector<std::string> calls;
    widget->Init(
        "Milk", {"Oat", "Soy", "Whole"}, 0, [&](const std::string& item) { calls.push_back("value " + item); },
        [&](int index) { calls.push_back("index " + std::to_string(index)); },
        [&](int index, const std::string& item) { calls.push_back("change " + std::to_string(index) + " " + item); });
    EXPECT_EQ(widget->value->text(), "Oat");

    widget->leftButton->onClick().Invoke();
    EXPECT_EQ(widget->value->text(), "Whole");
    widget->rightButton->onClick().Invoke();
    EXPECT_EQ(widget->value->text(), "Oat");
    // From index 0, left wraps to 2 and right wraps back to 0. Each press reports the combined
    // change first, then the value, then the index, which is not the order the callbacks are
    // passed in. Two presses account for all six entries, so setting the switch up calls nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"change 2 Whole", "value Whole", "index 2", "change 0 Oat", "value Oat",
                                               "index 0"}));
}

TEST_F(DevMenuTest, DraggingTheOpenButtonMovesItWithoutOpeningTheMenuAndALaterPressOpensIt) {
    EmptyContent menuContent;
    DevMenuManager::Initialize(menuContent);
    auto open = DevCanvas::Template().Instance()->buttonDevMenu;
    Engine::EventSystems::PointerEventData pointer;
    pointer.position = Engine::Vector2(300.0f, 400.0f);

    // The click arrives while the drag is still going on and must be ignored. Only the end of the
    // drag makes the button react again, so the order of these calls is the point of the test.
    open->OnBeginDrag(pointer);
    pointer.position = Engine::Vector2(320.0f, 700.0f);
    open->OnDrag(pointer);
    open->button->onClick().Invoke();  // the release that ends the drag
    open->OnEndDrag(pointer);

    // The button ends up exactly where the pointer is, on both axes.
    EXPECT_FLOAT_EQ(open->transform()->position().x, 320.0f);
    EXPECT_FLOAT_EQ(open->transform()->position().y, 700.0f);
    EXPECT_FALSE(PanelShown());
    open->button->onClick().Invoke();
    EXPECT_TRUE(PanelShown());
}

TEST_F(DevMenuTest, IntegerInputsPassOnOnlyWholeNumbers) {
    BaseDevContent menuContent;
    std::vector<int> numbers;
    std::vector<float> reals;
    menuContent.AddInputIntWidget("Cups", 3, [&](int n) { numbers.push_back(n); });
    menuContent.AddInputFloatWidget("Foam", 0.5f, [&](float f) { reals.push_back(f); });
    DevMenuManager::Initialize(menuContent);
    // Index 0 is the opacity slider, so the integer input is at 1 and the float input at 2.
    auto field = menuContent.Widgets[1]->InstantiatedWidget()->GetComponent<UIInputWidget>()->inputField;
    EXPECT_EQ(field->text(), "3");

    // Rejected are trailing letters, an empty text, a leading blank, a fraction and a number above
    // the int limit of 2147483647. The text has to be a whole number from start to end, so "12abc"
    // does not pass as 12.
    for (const char* text : {"12abc", "", " 4", "1.5", "99999999999", "-7"}) field->onEndEdit().Invoke(text);
    EXPECT_EQ(numbers, std::vector<int>{-7});
    // The float input is driven through its description and not its text field. "2.5x" is refused
    // just like the integer's trailing letters, and the value kept is that of the last valid text.
    auto& floatInput = dynamic_cast<InputFloatWidget&>(*menuContent.Widgets[2]);
    EXPECT_EQ(floatInput.defaultValue, "0.5");
    for (const char* text : {"2.5x", "0.75"}) floatInput.SetValue(text);
    EXPECT_EQ(reals, std::vector<float>{0.75f});
    EXPECT_FLOAT_EQ(floatInput.value, 0.75f);
}

TEST_F(DevMenuTest, TheOutlineOfTheSettingsColoursTheWidgetsLabels) {
    BaseDevContent menuContent;
    menuContent.AddSeparator("Game");
    DevMenuManager::Initialize(menuContent);
    auto outline = menuContent.Widgets[1]->InstantiatedWidget()->GetComponentInChildren<Engine::UI::Outline>(true);
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->effectColor(), Engine::Color(255.0f, 189.0f, 0.0f, 1.0f));

    // The widgets already exist at this point, so the new colour has to be carried over to them by
    // the update call.
    DevMenuSettings::Instance()->outlineColor = Engine::Color::red;
    DevMenuSettings::Instance()->UpdateOutlineColor();
    EXPECT_EQ(outline->effectColor(), Engine::Color::red);
}

namespace {

// Records each callback as a line of text, so one comparison covers both which callbacks came and
// their order. The backgrounds start at index 1, "Forest".
struct GameSettings final : OptionalDevContent {
    GameSettings() : OptionalDevContent({"Beach", "Forest"}, 1, Engine::Color::red) {}
    std::vector<std::string> calls;
    void OnUnlockAll() override { calls.push_back("unlock"); }
    void OnChangeUIUX(bool isActive) override { calls.push_back(isActive ? "ui on" : "ui off"); }
    void OnChangeBackground(const std::string& name) override { calls.push_back("background " + name); }
    void OnChangeBackgroundColor(Engine::Color) override { calls.push_back("colour"); }
};

}  // namespace

TEST_F(DevMenuTest, TheOptionalContentAddsTheGameSettingsAfterTheOpacitySlider) {
    GameSettings settings;
    // The labels are read before the menu is initialised: the descriptions are complete once the
    // content is constructed, and only the objects on screen are still to be made.
    std::vector<std::string> labels;
    for (const auto& widget : settings.Widgets) labels.push_back(widget->Label);
    EXPECT_EQ(labels, (std::vector<std::string>{"Прозрачность меню", "Unlock all", "UI/UX", "Background",
                                                "BackgroundColor", "Game settings"}));
    DevMenuManager::Initialize(settings);
    // Gives the object made for the description at an index, in the order of the labels above; it
    // is of use only after the initialisation.
    auto made = [&](size_t i) { return settings.Widgets[i]->InstantiatedWidget(); };
    made(1)->GetComponent<UIButtonWidget>()->button->onClick().Invoke();
    made(2)->GetComponent<UITumblerWidget>()->button->onClick().Invoke();
    made(3)->GetComponent<UISwitchWidget>()->rightButton->onClick().Invoke();
    // The first press of the tumbler reports off, so it starts switched on. The background moves
    // right from index 1, the last of two, and wraps to "Beach".
    EXPECT_EQ(settings.calls, (std::vector<std::string>{"unlock", "ui off", "background Beach"}));
    // The caption on the button is separate from the row's label, "Unlock all".
    EXPECT_EQ(made(1)->GetComponent<UIButtonWidget>()->buttonText->text(), "UNLOCK");
}
