// The choice kinds' value rules: the dropdown calls back only within its options, the switch wraps around.
#include "devtools/uamenu/ChoiceModels.h"

#include "devtools/uamenu/ControlViews.h"

namespace UaMenu::V2 {

// Applies an index to a list of options, shows it in the bound view and then tells the listeners.
// The three kinds differ in how they treat an index outside the list: the dropdown shows it but
// stays silent, the radio buttons report it unchecked, and the switch wraps it. Each ignores an
// index equal to the current one, which also ends the echo between view and model.
std::string OptionsModel::OptionAt(int index) const {
    return index >= 0 && static_cast<size_t>(index) < options.size() ? options[index] : std::string();
}

void OptionsModel::WriteMembers(UaJson& members) const {
    members["Label"] = label;
    members["Value"] = value;
}

void OptionsModel::ReadMembers(const UaJson& members) {
    ReadMember<std::string>(members, "Label", [this](std::string v) { SetLabel(std::move(v)); });
    // SetValue is virtual, so a loaded index follows the rules of the concrete kind and may run
    // its callbacks.
    ReadMember<int>(members, "Value", [this](int v) { SetValue(v); });
}

void DropdownModel::SetOptions(std::vector<std::string> value) {
    options = std::move(value);
    if (auto* view = BoundView<DropdownView>()) view->SetOptions(options);
}

void DropdownModel::SetValue(int index) {
    if (index == value) return;
    value = index;
    if (auto* view = BoundView<DropdownView>()) view->ShowIndex(value);
    if (value < 0 || static_cast<size_t>(value) >= options.size()) return;
    // The text is copied because a callback may replace the options while the later callbacks
    // still need it.
    const std::string option = options[value];
    if (onIndexChange) onIndexChange(value);
    if (onValueChange) onValueChange(option);
    if (onChange) onChange(value, option);
    RaiseValueChanged();
}

void RadioModel::SetOptions(std::vector<std::string> value) {
    options = std::move(value);
    if (auto* view = BoundView<RadioView>()) view->SetOptions(options);
}

void RadioModel::SetValue(int index) {
    if (index == value) return;
    value = index;
    if (auto* view = BoundView<RadioView>()) view->SetToggleOn(value);
    // The index alone is reported, so no option text has to be looked up here.
    if (onChange) onChange(value);
    RaiseValueChanged();
}

void SwitchModel::SetValue(int index) {
    if (index == value) return;
    value = index;
    // This has to come before the wrap, since an empty list has no index to wrap to.
    if (options.empty()) return;
    const int count = static_cast<int>(options.size());
    // With three options, a step right from 2 gives 3 and wraps to 0, and a step left from 0 gives
    // -1 and wraps to 2. Larger jumps also land on an end: -5 gives 2.
    if (value < 0) value = count - 1;
    if (value >= count) value = 0;
    const std::string option = options[value];
    if (auto* view = BoundView<SwitchView>()) view->ShowText(option);
    if (onIndexChange) onIndexChange(value);
    if (onValueChange) onValueChange(option);
    if (onChange) onChange(value, option);
    RaiseValueChanged();
}

}  // namespace UaMenu::V2
