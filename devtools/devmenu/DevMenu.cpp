// Each operation makes, sets up and records one widget.
#include "devtools/devmenu/DevMenu.h"

#include "devtools/devmenu/UICameraUtilsWidget.h"
#include "devtools/devmenu/UIColorSchemesWidget.h"
#include "devtools/devmenu/UIWidgets.h"
#include "engine/resources/Instantiate.h"

// Builds the panel's controls from widget descriptions. Each Add method passes its template and
// widget to Create, which makes the object under widgetsParent and records it in the widget, and
// then hands the widget's values and callbacks to the new component's Init. A missing template or
// component means that Init is skipped without an error. Closing is only announced through
// OnClose; hiding the panel is left to the subscribers.
void DevMenu::Awake() {
    if (buttonClose) buttonClose->onClick().AddListener([this] { OnClose.Raise(); });
}

void DevMenu::SetOpacity(float value) {
    if (!menuOpacityImage) return;
    // The colour is read first so that only its alpha changes. The value is not clamped here.
    Engine::Color color = menuOpacityImage->color();
    color.a = value;
    menuOpacityImage->SetColor(color);
}

// Without a prefab nothing is made and the widget records no object. The copy is activated and
// recorded before the caller runs Init, and it is recorded even if it lacks the component T, in
// which case the returned reference is empty.
template <class T>
Engine::Ref<T> DevMenu::Create(const Engine::Ref<Engine::GameObject>& prefab, Widget& widget) {
    if (!prefab) return {};
    auto created = Engine::Instantiate(prefab, widgetsParent);
    created->SetActive(true);
    auto component = created->GetComponent<T>();
    widget.SetInstantiatedWidget(created);
    return component;
}

void DevMenu::AddButton(ButtonWidget& widget) {
    if (auto ui = Create<UIButtonWidget>(buttonWidgetTemplate, widget))
        ui->Init(widget.Label, widget.Text, widget.OnClick);
}

void DevMenu::AddColor(ColorWidget& widget) {
    if (auto ui = Create<UIColorWidget>(colorWidgetTemplate, widget)) {
        ui->Init(widget.Label, widget.CurrentColor, widget.OnChange);
    }
}

void DevMenu::AddInputField(InputWidget& widget) {
    if (auto ui = Create<UIInputWidget>(inputWidgetTemplate, widget)) {
        ui->Init(widget.Label, widget.defaultValue, widget.SetValue);
    }
}

void DevMenu::AddSwitcher(SwitchWidget& widget) {
    if (auto ui = Create<UISwitchWidget>(switchWidgetTemplate, widget)) {
        // Three separate callbacks are passed, and their order must match Init's parameters.
        ui->Init(widget.Label, widget.Items, widget.CurrentIndex, widget.OnValueChange, widget.OnIndexChange,
                 widget.OnChange);
    }
}

void DevMenu::AddTumbler(TumblerWidget& widget) {
    if (auto ui = Create<UITumblerWidget>(tumblerWidgetTemplate, widget))
        ui->Init(widget.Label, widget.IsOn, widget.OnChange);
}

void DevMenu::AddSeparator(SeparatorWidget& widget) {
    auto ui = Create<UISeparatorWidget>(separatorWidgetTemplate, widget);
    // A separator has no Init: its text is set directly, and a template without a label is
    // accepted.
    if (ui && ui->label) ui->label->SetText(widget.Label);
}

void DevMenu::AddSlider(SliderWidget& widget) {
    if (auto ui = Create<UISliderWidget>(sliderWidgetTemplate, widget)) {
        // The current value comes before the two limits; all three are numbers, so a swapped order
        // could still compile.
        ui->Init(widget.Label, widget.Value, widget.MinValue, widget.MaxValue, widget.OnChange);
    }
}

void DevMenu::AddCameraPreset(StaticCameraPresetWidget& widget) {
    // Only the created object is recorded in the widget; Init takes no values from it.
    if (auto ui = Create<UICameraUtilsWidget>(cameraUtilsWidgetTemplate, widget)) ui->Init();
}

void DevMenu::AddColorScheme(ColorSchemeWidget& widget) {
    if (auto ui = Create<UIColorSchemesWidget>(colorSchemesWidgetTemplate, widget)) ui->Init(widget.OnChange);
}

void DevMenu::AddDropdown(DropdownWidget& widget) {
    if (auto ui = Create<UIDropdownWidget>(dropdownWidgetTemplate, widget)) {
        // Here and for the radio buttons the selected index follows the callback, whereas the
        // switcher passes its index before the callbacks.
        ui->Init(widget.Label, widget.Options, widget.OnChange, widget.SelectedIndex);
    }
}

void DevMenu::AddRadioButtons(RadioButtonsWidget& widget) {
    if (auto ui = Create<UIRadioButtonsWidget>(radiobuttonsWidgetTemplate, widget)) {
        ui->Init(widget.Label, widget.Options, widget.OnChange, widget.SelectedIndex);
    }
}
