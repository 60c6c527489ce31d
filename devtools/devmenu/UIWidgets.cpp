// Set-up and input handling of the older menu's widgets. Handlers hold the widget by handle, so a destroyed
// widget's controls call nothing.
#include "devtools/devmenu/UIWidgets.h"

#include <cstdio>

#include "engine/resources/Instantiate.h"

namespace {

// Each Init here fills the texts and controls and attaches the caller's callbacks, skipping any
// control that is not assigned. It is meant to run once per widget, as a second call would attach
// the callbacks again. Widgets with a selection of their own, namely the switch, the tumbler and
// the radio buttons, store the new state before they report it, so a callback that asks the widget
// already sees the change.
void ShowText(const Engine::Ref<Engine::UI::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

std::string OneDecimal(float value) {
    // The largest float takes 39 digits, and a sign, ".0" and the terminator bring it to 43
    // characters, so 48 hold any value.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value));
    return buffer;
}

}  // namespace

void UIButtonWidget::Init(const std::string& labelText, const std::string& text, std::function<void()> onClick) {
    ShowText(label, labelText);
    ShowText(buttonText, text);
    // Calling an empty std::function throws, so without a callback nothing is attached.
    if (button && onClick) button->onClick().AddListener([onClick = std::move(onClick)] { onClick(); });
}

void UISliderWidget::Init(const std::string& labelText, float value, float minValue, float maxValue,
                          std::function<void(float)> setValue) {
    ShowText(label, labelText);
    if (!slider) return;
    // The limits go in before the value, so the value is set against the new range and not the
    // slider's old one.
    slider->SetMinValue(minValue);
    slider->SetMaxValue(maxValue);
    slider->SetValue(value);
    ShowText(minText, OneDecimal(minValue));
    ShowText(maxText, OneDecimal(maxValue));
    // Read back from the slider, so the text agrees with what the slider holds even if that
    // differs from the argument.
    ShowText(valueText, OneDecimal(slider->value()));
    // Attached last, so the set-up above does not reach setValue.
    slider->onValueChanged().AddListener(
        [self = Engine::Ref<UISliderWidget>(this), setValue = std::move(setValue)](float v) {
            if (auto* widget = self.Get()) ShowText(widget->valueText, OneDecimal(v));
            if (setValue) setValue(v);
        });
}

void UIColorWidget::Init(const std::string& labelText, Engine::Color currentColor,
                         std::function<void(Engine::Color)> onChange) {
    SetLabel(labelText);
    SetCurrentColor(currentColor);
    if (onChange) OnColorChanged(std::move(onChange));
    if (alphaSlider) {
        // The callback holds the picker's handle and not this widget, and tests it at each move of
        // the slider.
        alphaSlider->Init("Альфа канал", 1.0f, 0.0f, 1.0f, [picker = colorPicker](float alpha) {
            if (picker) picker->SetA(alpha);
        });
    }
}

void UIColorWidget::SetLabel(const std::string& text) { ShowText(label, text); }

void UIColorWidget::SetCurrentColor(Engine::Color color) {
    if (colorPicker) colorPicker->SetCurrentColorWithoutNotify(color);
}

// Adds a listener beside those already attached. The function must not be empty, because it is
// called without a test; Init checks its own before passing it on.
void UIColorWidget::OnColorChanged(std::function<void(Engine::Color)> listener) {
    if (colorPicker)
        colorPicker->onValueChanged().AddListener([listener = std::move(listener)](Engine::Color c) { listener(c); });
}

void UIInputWidget::Init(const std::string& labelText, const std::string& defaultValue,
                         std::function<void(const std::string&)> setValue) {
    ShowText(label, labelText);
    if (!inputField) return;
    // An empty default keeps whatever text the field already has.
    if (!defaultValue.empty()) inputField->SetTextWithoutNotify(defaultValue);
    if (setValue)
        inputField->onEndEdit().AddListener(
            [setValue = std::move(setValue)](const std::string& text) { setValue(text); });
}

void UISwitchWidget::Init(const std::string& labelText, std::vector<std::string> items, int currentIndex,
                          std::function<void(const std::string&)> onValueChange, std::function<void(int)> onIndexChange,
                          std::function<void(int, const std::string&)> onChange) {
    ShowText(label, labelText);
    entries = std::move(items);
    index = currentIndex;
    valueChanged = std::move(onValueChange);
    indexChanged = std::move(onIndexChange);
    changed = std::move(onChange);
    // An index outside the items shows no text but is kept, and the first step brings it into
    // range: with three items and index -1, right gives 0, and left gives -2, which wraps to 2.
    if (index >= 0 && index < static_cast<int>(entries.size())) ShowText(value, entries[static_cast<size_t>(index)]);
    auto self = Engine::Ref<UISwitchWidget>(this);
    if (leftButton)
        leftButton->onClick().AddListener([self] {
            if (auto* widget = self.Get()) widget->Step(-1);
        });
    if (rightButton)
        rightButton->onClick().AddListener([self] {
            if (auto* widget = self.Get()) widget->Step(1);
        });
}

void UISwitchWidget::Step(int by) {
    const int count = static_cast<int>(entries.size());
    // With no items there is no valid index, so this must come before the lookup below.
    if (count == 0) return;
    index += by;
    if (index < 0) index = count - 1;
    if (index >= count) index = 0;
    // A copy, so the text stays valid for the later callbacks even if an earlier one replaces the
    // entries.
    const std::string item = entries[static_cast<size_t>(index)];
    ShowText(value, item);
    if (changed) changed(index, item);
    if (valueChanged) valueChanged(item);
    if (indexChanged) indexChanged(index);
}

void UITumblerWidget::Init(const std::string& labelText, bool isEnabled, std::function<void(bool)> onChange) {
    ShowText(label, labelText);
    on = isEnabled;
    // Comes before the button check, so a tumbler without a button still shows its state.
    Show();
    if (!button) return;
    button->onClick().AddListener([self = Engine::Ref<UITumblerWidget>(this), onChange = std::move(onChange)] {
        auto* widget = self.Get();
        // Once the widget is gone the click ends here, and onChange is not called either.
        if (!widget) return;
        widget->on = !widget->on;
        widget->Show();
        if (onChange) onChange(widget->on);
    });
}

// Brings the indicators and the background into line with the flag; it has to follow every change
// of that flag.
void UITumblerWidget::Show() {
    if (onIndicator) onIndicator->SetActive(on);
    if (offIndicator) offIndicator->SetActive(!on);
    if (background) background->SetColor(on ? onColor : offColor);
}

void UIDropdownWidget::Init(const std::string& labelText, const std::vector<std::string>& options,
                            std::function<void(int)> callback, int selectedIndex) {
    ShowText(label, labelText);
    if (!dropdown) return;
    SetOptions(options);
    if (callback) dropdown->onValueChanged().AddListener([callback = std::move(callback)](int i) { callback(i); });
    // Set after the callback is attached, so the starting choice can reach it; coming from -1,
    // even index 0 is a change.
    dropdown->SetValue(selectedIndex);
}

void UIDropdownWidget::SetOptions(const std::vector<std::string>& options) {
    if (!dropdown) return;
    // Drops the old index silently before its option disappears. The caller has to choose a value
    // afterwards, as Init does.
    dropdown->SetValueWithoutNotify(-1);
    dropdown->ClearOptions();
    dropdown->AddOptions(options);
}

void UIRadioButtonsWidget::Init(const std::string& labelText, const std::vector<std::string>& options,
                                std::function<void(int)> callback, int selected) {
    ShowText(label, labelText);
    selectionChanged = std::move(callback);
    selection = selected;
    // The callback and selection are already stored, but without a template or group no toggles
    // are made.
    if (!toggleTemplate || !toggleGroup) return;
    for (size_t i = 0; i < options.size(); ++i) {
        auto toggle = Engine::Instantiate(toggleTemplate, toggleGroup->transform());
        // The copy may come from a template kept inactive, so it is switched on explicitly.
        toggle->gameObject()->SetActive(true);
        // A selected index outside the options, such as -1, leaves every new toggle off.
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == selected);
        toggle->SetGroup(toggleGroup);
        if (auto caption = toggle->GetComponentInChildren<Engine::UI::Text>(true)) caption->SetText(options[i]);
        toggle->onValueChanged().AddListener([self = Engine::Ref<UIRadioButtonsWidget>(this)](bool) {
            if (auto* widget = self.Get()) widget->OnToggleChanged();
        });
        // A toggle's place in this list is its option index, which OnToggleChanged reports.
        toggles.push_back(toggle);
    }
}

// Looks for a lit toggle that is not yet the selection, whichever toggle raised the event. Going
// from 0 to 2 can raise two events: the first that finds 2 lit reports it, and the other finds it
// already selected and stays silent. With all toggles off, the selection is kept.
void UIRadioButtonsWidget::OnToggleChanged() {
    for (size_t i = 0; i < toggles.size(); ++i) {
        if (toggles[i] && toggles[i]->isOn() && static_cast<int>(i) != selection) {
            selection = static_cast<int>(i);
            if (selectionChanged) selectionChanged(selection);
        }
    }
}
