// The UA menu's root: making it from its template, opening it with four fingers, ids, adding and removing.
#include <gtest/gtest.h>

#include "devtools/ua/UaService.h"
#include "engine/loop/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/ui/events/EventSystem.h"
#include "tests/devtools/uamenu/MenuRig.h"

namespace {

using namespace UaMenuTests;

using DevContentTest = MenuRig;

// Checks the menu singleton through its life: created on first access, opened by touches, filled
// and emptied of widgets, and reached through the service. The rig resets the singleton around
// each test, so ids start at widget_1 and the widget list starts empty. Settings that shape
// creation, such as the template path, are made before the first access, and subscriptions are
// made before the action they observe.
TEST_F(DevContentTest, TheFirstAccessMakesOneMenuAndAnEventSystem) {
    auto menu = Menu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(Menu(), menu);
    EXPECT_TRUE(Engine::EventSystems::EventSystem::current());
    EXPECT_FALSE(menu->IsOpen());  // the template starts it closed
}

TEST_F(DevContentTest, WithoutTheTemplateOneLineIsWrittenAndTheServiceStillAnswers) {
    // The path has to change before anything asks for the menu, because the first access is what
    // loads the template.
    DevContent::SetDevMenuTemplatePath("Templates/Ua/Missing");
    Engine::LogCapture log;
    UaService ua;
    EXPECT_FALSE(ua.Menu());
    // The service is asked for the menu several times below, but the single line is counted right
    // after the first request.
    ASSERT_EQ(log.Entries(Engine::LogType::Error).size(), 1u);
    EXPECT_EQ(log.Entries(Engine::LogType::Error)[0].message,
              "[DevContent]: no menu template at \"Templates/Ua/Missing\"; the UA menu is not created.");
    float value = 0.0f;
    EXPECT_FALSE(ua.TryGetLosePercent(value));
    EXPECT_TRUE(ua.IsGuiEnabled());
    EXPECT_FALSE(ua.AddSeparator("nothing to add to"));
}

TEST_F(DevContentTest, TheServiceTakesTheMenuAndAddsNothingToIt) {
    UaService ua;
    ASSERT_TRUE(ua.Menu());
    EXPECT_EQ(ua.Menu(), Menu());
    EXPECT_TRUE(ua.Menu()->Widgets().empty());
}

TEST_F(DevContentTest, ExactlyFourTouchesOpenTheMenu) {
    auto menu = Menu();
    std::vector<bool> states;
    DevContent::OnActiveStateChanged.Subscribe([&](bool state) { states.push_back(state); });
    // The two wrong counts come first, while the menu is still closed, so an opening by three or
    // five fingers would show up as a failure.
    for (int fingers : {3, 5, 4}) {
        SCOPED_TRACE(fingers);
        for (int finger = 0; finger < fingers; ++finger) {
            Engine::Input::InjectTouch(finger, Engine::TouchPhase::Began, Engine::Vector2(100.0f * finger, 500.0f));
        }
        Frame();
        EXPECT_EQ(menu->IsOpen(), fingers == 4);
        for (int finger = 0; finger < fingers; ++finger) {
            Engine::Input::InjectTouch(finger, Engine::TouchPhase::Ended, Engine::Vector2(100.0f * finger, 500.0f));
        }
        // The fingers are lifted and two frames pass, so that the next round starts with no
        // touches left over from this one.
        Frame();
        Frame();
    }
    // One notification for all three rounds also shows that lifting the four fingers does not
    // close the menu again.
    EXPECT_EQ(states, std::vector<bool>{true});
    menu->SetActive(true);  // already open: nothing
    menu->SetActive(false);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

TEST_F(DevContentTest, WidgetsWithoutIdsAreNumberedInAddingOrder) {
    auto menu = Menu();
    std::vector<std::string> ids;
    for (int i = 0; i < 3; ++i) ids.push_back(menu->AddWidget(std::make_shared<TumblerModel>())->id);
    auto named = std::make_shared<TumblerModel>();
    named->id = "mine";
    menu->AddWidget(named);
    // The numbers follow the order of adding and start at 1. The fourth widget brings its own id,
    // which is kept.
    EXPECT_EQ(ids, (std::vector<std::string>{"widget_1", "widget_2", "widget_3"}));
    EXPECT_EQ(named->id, "mine");
    EXPECT_EQ(menu->Views().size(), 4u);
    EXPECT_TRUE(named->widgetInstance);
}

TEST_F(DevContentTest, RemovingDestroysTheFirstViewOfEachIdAndSkipsUnknownOnes) {
    auto menu = Menu();
    auto first = menu->AddWidget(std::make_shared<SeparatorModel>());
    auto second = menu->AddWidget(std::make_shared<SeparatorModel>());
    // The reference is taken before the removal and tests false once its object is destroyed; the
    // frame below lets the destruction take effect.
    auto view = first->widgetInstance;
    menu->RemoveWidgets({"nobody", "widget_1"});
    Frame();
    EXPECT_FALSE(view);
    ASSERT_EQ(menu->Widgets().size(), 1u);
    EXPECT_EQ(menu->Widgets()[0], second);
}

TEST_F(DevContentTest, AKindWhoseTemplateLoadedNothingCannotBeAdded) {
    auto menu = Menu();
    // The throw must leave nothing half added, so both the models and the views are checked
    // afterwards.
    EXPECT_ANY_THROW(menu->AddWidget(std::make_shared<AbTestModel>()));
    EXPECT_TRUE(menu->Widgets().empty());
    EXPECT_TRUE(menu->Views().empty());
}

TEST_F(DevContentTest, TheTransparencySliderLeavesTheBackgroundsClear) {
    auto menu = Menu();
    std::vector<float> opacities;
    DevContent::OnMenuOpacityChanged.Subscribe([&](float value) { opacities.push_back(value); });
    auto slider = menu->AddTransparencySlider();
    EXPECT_EQ(slider->id, "transparency_slider");
    EXPECT_EQ(slider->Label(), "Прозрачность меню");
    EXPECT_EQ(menu->menuObject->color().a, 0.0f);
    EXPECT_EQ(menu->tabsBackground->color().a, 0.0f);
    // Both notifications come while the slider is being added, first 1 and then 0, which is why
    // the backgrounds end with zero alpha.
    EXPECT_EQ(opacities, (std::vector<float>{1.0f, 0.0f}));
}

TEST_F(DevContentTest, TheBridgeSetsInitialValuesWithoutCallingBack) {
    UaService ua;
    int calls = 0;
    auto slider = ua.AddSlider("Speed", 5.0f, 0.0f, 10.0f, [&](float) { ++calls; });
    auto tumbler = ua.AddTumblerWidget("On", true, [&](bool) { ++calls; });
    auto dropdown = ua.AddSwitchWidget("Pick", {"A", "B"}, 1, [&](const std::string&) { ++calls; });
    ASSERT_TRUE(slider && tumbler && dropdown);
    EXPECT_EQ(slider->Value(), 5.0f);
    EXPECT_EQ(slider->Max(), 10.0f);
    EXPECT_TRUE(tumbler->Value());
    EXPECT_EQ(dropdown->Value(), 1);
    // All three widgets share one counter, so zero covers each of them. The later change from
    // index 1 to 0 shows that the callbacks are connected.
    EXPECT_EQ(calls, 0);
    dropdown->SetValue(0);
    EXPECT_EQ(calls, 1);
}

}  // namespace
