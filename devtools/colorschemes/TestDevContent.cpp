// Sample captions and values are the example's own; every change goes to the debug log.
#include "devtools/colorschemes/TestDevContent.h"

#include <string>

#include "devtools/uamenu/ButtonModels.h"
#include "devtools/uamenu/ChoiceModels.h"
#include "devtools/uamenu/DevContent.h"
#include "devtools/uamenu/GroupModels.h"
#include "devtools/uamenu/Tabs.h"
#include "framework/helpers/CustomDebug.h"

namespace ColorSchemes {

namespace {

using namespace UaMenu::V2;

// Fills the shared menu once, when the component starts; without a menu nothing is built. A sample
// is a model made with its label, given options, a placeholder or a limit where it needs one, and
// a handler that logs, then handed to the menu with its tab number. The two nullable widgets are
// built differently: the component owns them, and their handlers report that something changed
// without saying what.
void Log(const std::string& text) { Modules::General::CustomDebug::Log("[TestDevContent] " + text); }

// M needs a default constructor and SetLabel. The concrete type is returned, so the caller can go
// on to set members that only that model has.
template <class M>
std::shared_ptr<M> Labelled(const char* label) {
    auto model = std::make_shared<M>();
    model->SetLabel(label);
    return model;
}

}  // namespace

void TestDevContent::Start() {
    auto menu = DevContent::Instance();
    if (!menu) return;
    // Switched on before the first tab or widget is added, so everything below is added with it
    // on. With no menu the setting is left as it was.
    DevContent::SetIsSerializationEnabled(true);
    for (auto icon : {Tabs::TabIcon::Gear, Tabs::TabIcon::Dice, Tabs::TabIcon::Flask, Tabs::TabIcon::Wrench}) {
        menu->tabs->AddTab(icon);
    }
    menu->AddTransparencySlider();
    menu->AddWidget(std::make_shared<AbTestModel>());
    menu->AddWidget(std::make_shared<ColorSchemeModel>());

    menu->AddWidget(Labelled<SeparatorModel>("Образцы"), 1);
    auto color = Labelled<ColorModel>("Цвет");
    // Only the red component is logged, so a change to green or blue alone repeats the same
    // number.
    color->onChange = [](Engine::Color c) { Log("colour " + std::to_string(c.r)); };
    menu->AddWidget(color, 1);
    auto button = Labelled<ButtonModel>("Кнопка");
    button->SetButton("Нажми");
    button->onClick = [] { Log("button"); };
    menu->AddWidget(button, 1);
    auto dropdown = Labelled<DropdownModel>("Список");
    dropdown->SetOptions({"A", "B"});
    dropdown->onIndexChange = [](int i) { Log("dropdown " + std::to_string(i)); };
    menu->AddWidget(dropdown, 1);
    // The options are replaced after the dropdown is already in the menu, two giving way to three,
    // so this sample also covers changing a model that has been added.
    dropdown->SetOptions({"Latte", "Mocha", "Cortado"});
    auto real = Labelled<FloatInputModel>("Дробное");
    // The placeholder is text even for the number inputs; no value is set on the model here.
    real->SetPlaceholder("0.5");
    real->onChange = [](float v) { Log("float " + std::to_string(v)); };
    menu->AddWidget(real, 1);
    auto whole = Labelled<IntInputModel>("Целое");
    whole->SetPlaceholder("42");
    whole->onChange = [](int v) { Log("int " + std::to_string(v)); };
    menu->AddWidget(whole, 1);
    auto text = Labelled<InputModel>("Текст");
    text->SetPlaceholder("brew");
    text->onChange = [](const std::string& v) { Log("text " + v); };
    menu->AddWidget(text, 1);

    auto radio = Labelled<RadioModel>("Радио");
    radio->SetOptions({"Hot", "Iced"});
    radio->onChange = [](int i) { Log("radio " + std::to_string(i)); };
    menu->AddWidget(radio, 2);
    auto slider = Labelled<SliderModel>("Слайдер");
    slider->SetMax(10.0f);
    slider->onChange = [](float v) { Log("slider " + std::to_string(v)); };
    menu->AddWidget(slider, 2);
    auto choice = Labelled<SwitchModel>("Переключатель");
    choice->SetOptions({"One", "Two", "Three"});
    choice->onIndexChange = [](int i) { Log("switch " + std::to_string(i)); };
    menu->AddWidget(choice, 2);
    auto tumbler = Labelled<TumblerModel>("Тумблер");
    tumbler->onChange = [](bool on) { Log(on ? "tumbler on" : "tumbler off"); };
    menu->AddWidget(tumbler, 2);

    auto vector2 = Labelled<Vector2Model>("Вектор 2");
    vector2->onChange = [](Engine::Vector2 v) { Log("vector2 " + std::to_string(v.x)); };
    menu->AddWidget(vector2, 3);
    auto vector3 = Labelled<Vector3Model>("Вектор 3");
    vector3->onChange = [](Engine::Vector3 v) { Log("vector3 " + std::to_string(v.x)); };
    menu->AddWidget(vector3, 3);
    auto edited = Labelled<TransformModel>("Трансформ");
    // The fallback gives the editor this component's own transform, so the sample works in a scene
    // where no object was assigned.
    edited->SetTransform(editedTransform ? editedTransform : transform());
    edited->onChange = [] { Log("transform"); };
    menu->AddWidget(edited, 3);
    auto group = Labelled<WidgetGroupModel>("Группа");
    // The group joins the menu before it has any content. Its tumblers are then added to the
    // group, not to the menu, and so take no tab number of their own.
    menu->AddWidget(group, 3);
    for (const char* caption : {"Один", "Два", "Три"}) {
        auto inside = Labelled<TumblerModel>(caption);
        // The caption is captured as a pointer. It stays valid after the loop because it points to
        // a string literal, which lives as long as the program; a pointer into a temporary string
        // would not.
        inside->onChange = [caption](bool on) { Log(std::string(caption) + (on ? " on" : " off")); };
        group->AddWidget(inside);
    }
    // Held in a member because a local owner would destroy the widget object when Start returns.
    nullableText = std::make_unique<NullableWidget<InputModel>>(
        "Текст или ничего", true, Labelled<InputModel>("Текст"), [] { Log("nullable text"); }, 3);
    nullableColor = std::make_unique<NullableWidget<ColorModel>>(
        "Цвет или ничего", true, Labelled<ColorModel>("Цвет"), [] { Log("nullable colour"); }, 3);
}

}  // namespace ColorSchemes
